// Exercise 7, attempted with a loop that never moves on to the next node.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            return;
        }
    }
}
