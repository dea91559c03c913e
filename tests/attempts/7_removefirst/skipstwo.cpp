// Exercise 7, attempted by making the pointer skip two nodes instead of one.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next->next;
            delete found;
            return;
        }
    }
}
