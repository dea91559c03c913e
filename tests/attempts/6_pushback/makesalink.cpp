// Exercise 6, attempted by making a pointer with new for link to walk with.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = new Node *(head);
    link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = new Node{value, nullptr};
}
