// Exercise 7, attempted by unlinking without freeing.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            *link = (*link)->next;
        } else {
            link = &(*link)->next;
        }
    }
}
