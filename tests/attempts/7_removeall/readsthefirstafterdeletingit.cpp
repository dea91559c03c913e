// Exercise 7, attempted by removing the first match alone, reading its next after deleting it.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            delete found;
            *link = found->next;
            return;
        }
    }
}
