// Exercise 7, attempted with a walk of its own that unlinks each node by
// storing its next into head, where the pointer that led to it was meant.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node *node = head;
    while (node != nullptr) {
        Node *const next = node->next;
        if (node->value == value) {
            head = next;
            delete node;
        }
        node = next;
    }
}
