// Exercise 7, attempted with the walk right but head taken by value.
#include "../node.hpp"

void removefirst(Node *head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            return;
        }
    }
}
