// Exercise 7, attempted by copying the next node's value in, and removing the next node.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node *node = head; node != nullptr && node->next != nullptr;) {
        if (node->value == value) {
            Node *const next = node->next;
            node->value = next->value;
            node->next = next->next;
            delete next;
        } else {
            node = node->next;
        }
    }
}
