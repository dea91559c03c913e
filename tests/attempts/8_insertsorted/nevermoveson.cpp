// Exercise 8, attempted with a walk that moves a copy on, never link.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        Node *node = *link;
        node = node->next;
    }
    *link = new Node{value, *link};
}
