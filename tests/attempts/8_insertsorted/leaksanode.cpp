// Exercise 8, attempted by making a node before the walk, then making
// another to link in.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node *const node = new Node{value, nullptr};
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= node->value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
