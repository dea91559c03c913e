// Exercise 7, attempted by freeing the node without unlinking it.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            delete *link;
            return;
        }
    }
}
