// Exercise 6, attempted by walking to the null at the end, then storing the new node into head.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    head = new Node{value, nullptr};
}
