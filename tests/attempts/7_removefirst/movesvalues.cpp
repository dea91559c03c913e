// Exercise 7, attempted by copying the next node over the one to remove.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    for (Node *node = head; node != nullptr && node->next != nullptr; node = node->next) {
        if (node->value == value) {
            Node *const after = node->next;
            *node = *after;
            delete after;
            return;
        }
    }
}
