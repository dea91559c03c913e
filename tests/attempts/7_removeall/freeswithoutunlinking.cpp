// Exercise 7, attempted by deleting the first match without unlinking it.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node *node = head; node != nullptr; node = node->next) {
        if (node->value == value) {
            delete node;
            return;
        }
    }
}
