// Exercise 7, attempted by removing the last node that holds the value.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    Node **match = nullptr;
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            match = link;
        }
    }
    if (match != nullptr) {
        Node *const found = *match;
        *match = found->next;
        delete found;
    }
}
