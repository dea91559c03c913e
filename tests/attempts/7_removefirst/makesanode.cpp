// Exercise 7, attempted with a new Node for a pointer that needs none.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    Node *found = new Node{};
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            found = *link;
            *link = found->next;
            delete found;
            return;
        }
    }
}
