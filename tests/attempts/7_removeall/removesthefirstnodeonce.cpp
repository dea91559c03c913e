// Exercise 7, attempted by removing the first node once, ahead of the walk,
// then walking from the node that then comes first, which is never looked at
// itself.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    if (head != nullptr && head->value == value) {
        Node *const found = head;
        head = found->next;
        delete found;
    }
    if (head == nullptr) {
        return;
    }
    for (Node *node = head; node->next != nullptr;) {
        if (node->next->value == value) {
            Node *const found = node->next;
            node->next = found->next;
            delete found;
        } else {
            node = node->next;
        }
    }
}
