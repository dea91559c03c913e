// Exercise 8, attempted by making the new node with a null next, as
// pushback does.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, nullptr};
}
