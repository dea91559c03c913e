// Exercise 7, attempted by taking a copy of the head.
#include "../node.hpp"

void removeall(Node *head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
        } else {
            link = &(*link)->next;
        }
    }
}
