// Exercise 7, attempted with a loop that looks for the value until it finds it.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    Node **link = &head;
    while ((*link)->value != value) {
        link = &(*link)->next;
    }
    Node *const found = *link;
    *link = found->next;
    delete found;
}
