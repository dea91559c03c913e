// Exercise 7, attempted by deleting through *link once it leads to the node after.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            *link = (*link)->next;
            delete *link;
            return;
        }
    }
}
