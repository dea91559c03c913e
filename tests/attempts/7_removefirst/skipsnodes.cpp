// Exercise 7, attempted with a loop that steps two nodes at a time.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr && (*link)->next != nullptr; link = &(*link)->next->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            return;
        }
    }
}
