// Exercise 6, attempted by walking from a copy of the head.
#include "../node.hpp"

void pushback(Node *head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = new Node{value, nullptr};
}
