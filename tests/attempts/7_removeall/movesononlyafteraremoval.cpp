// Exercise 7, attempted by moving on only after a removal.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
        }
    }
}
