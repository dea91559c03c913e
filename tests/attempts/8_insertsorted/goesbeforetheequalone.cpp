// Exercise 8, attempted with a walk that stops at a node holding the same
// value, so that the new node goes before it.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value < value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
