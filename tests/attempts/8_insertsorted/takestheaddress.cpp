// Exercise 8, solved C's way, with the head taken as a Node **.
#include "../node.hpp"

void insertsorted(Node **head, int value)
{
    Node **link = head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
