// Exercise 6, attempted by taking the head C's way, as a Node **.
#include "../node.hpp"

void pushback(Node **head, int value)
{
    Node **link = head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = new Node{value, nullptr};
}
