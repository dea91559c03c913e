// Exercise 8, attempted with a case for the empty list that goes on to the
// walk.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    if (head == nullptr) {
        head = new Node{value, nullptr};
    }
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
