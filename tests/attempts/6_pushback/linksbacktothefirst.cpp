// Exercise 6, attempted by making the new node's next the first node.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = new Node{value, head};
}
