// Exercise 8, attempted C's way, walking from the address of a copy of the
// caller's head rather than from the address it was given.
#include "../node.hpp"

void insertsorted(Node **head, int value)
{
    Node *first = *head;
    Node **link = &first;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
