// Exercise 7, attempted by ending the list where a node is removed.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = nullptr;
            delete found;
        } else {
            link = &(*link)->next;
        }
    }
}
