// Exercise 6, attempted by storing the new node into a copy of the null at the end.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node *last = head;
    while (last != nullptr) {
        last = last->next;
    }
    last = new Node{value, nullptr};
}
