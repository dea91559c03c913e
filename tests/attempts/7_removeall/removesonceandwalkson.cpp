// Exercise 7, attempted with a walk that goes on to the end of the list, and
// a flag that lets only the first removal through.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    bool removed = false;
    for (Node **link = &head; *link != nullptr;) {
        if (!removed && (*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            removed = true;
        } else {
            link = &(*link)->next;
        }
    }
}
