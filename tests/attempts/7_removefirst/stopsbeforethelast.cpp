// Exercise 7, attempted with a loop that stops at the last node.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    for (Node **link = &head; (*link) != nullptr && (*link)->next != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            return;
        }
    }
}
