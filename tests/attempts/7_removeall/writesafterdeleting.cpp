// Exercise 7, attempted by clearing a node's next after deleting it.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        Node *const found = *link;
        if (found->value == value) {
            *link = found->next;
            delete found;
            found->next = nullptr;
        } else {
            link = &found->next;
        }
    }
}
