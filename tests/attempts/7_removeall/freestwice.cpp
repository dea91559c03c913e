// Exercise 7, attempted by deleting each removed node twice.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            delete found;
        } else {
            link = &(*link)->next;
        }
    }
}
