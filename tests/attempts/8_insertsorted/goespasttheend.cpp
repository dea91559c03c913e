// Exercise 8, attempted with a walk that never looks for the null at the end.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while ((*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
