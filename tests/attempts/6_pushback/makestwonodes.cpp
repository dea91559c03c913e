// Exercise 6, attempted with a case for the empty list that goes on to the walk.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    if (head == nullptr) {
        head = new Node{value, nullptr};
    }
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = new Node{value, nullptr};
}
