// Exercise 8, attempted by storing into *link what pushfront stores into
// head, the new node's next still head.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, head};
}
