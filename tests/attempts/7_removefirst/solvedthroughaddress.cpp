// Exercise 7, solved with the caller's head taken by its address, a Node **.
#include "../node.hpp"

void removefirst(Node **head, int value)
{
    for (Node **link = head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            return;
        }
    }
}
