// Exercise 8, attempted with the head taken by value, a copy of the caller's.
#include "../node.hpp"

void insertsorted(Node *head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
