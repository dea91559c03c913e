// Exercise 7, attempted by deleting the node before reading its next.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            delete found;
            *link = found->next;
        } else {
            link = &(*link)->next;
        }
    }
}
