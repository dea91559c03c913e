// Exercise 7, attempted by walking a Node * that an empty list leaves null, with no link.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node *node = head;
    while (node->next != nullptr) {
        if (node->next->value == value) {
            Node *const found = node->next;
            node->next = found->next;
            delete found;
        } else {
            node = node->next;
        }
    }
    if (head->value == value) {
        Node *const found = head;
        head = found->next;
        delete found;
    }
}
