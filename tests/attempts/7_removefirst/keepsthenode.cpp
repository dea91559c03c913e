// Exercise 7, attempted by unlinking the node and forgetting to free it.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            *link = (*link)->next;
            return;
        }
    }
}
