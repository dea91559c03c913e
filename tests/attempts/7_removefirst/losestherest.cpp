// Exercise 7, attempted by ending the list where the node was.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            delete *link;
            *link = nullptr;
            return;
        }
    }
}
