// Exercise 7, attempted by taking the head C's way, as a Node **.
#include "../node.hpp"

void removeall(Node **head, int value)
{
    Node **link = head;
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
