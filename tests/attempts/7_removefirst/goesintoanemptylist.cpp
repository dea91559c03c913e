// Exercise 7, attempted with the first node looked at before the loop checks for null.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    Node **link = &head;
    do {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            return;
        }
        link = &(*link)->next;
    } while (*link != nullptr);
}
