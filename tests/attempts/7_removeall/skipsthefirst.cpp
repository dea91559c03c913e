// Exercise 7, attempted by looking only at the nodes after the first.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node *node = head; node != nullptr && node->next != nullptr;) {
        if (node->next->value == value) {
            Node *const found = node->next;
            node->next = found->next;
            delete found;
        } else {
            node = node->next;
        }
    }
}
