// Exercise 7, attempted by freeing through the pointer after rewriting it.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            *link = (*link)->next;
            delete *link;
            return;
        }
    }
}
