// Exercise 7, attempted by moving the link on first, then deleting what it leads to.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            *link = (*link)->next;
            delete *link;
        }
    }
}
