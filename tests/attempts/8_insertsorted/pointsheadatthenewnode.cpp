// Exercise 8, attempted by walking a pointer of its own, linking the new node
// in, then pointing head at the new node wherever it went.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
    head = *link;
}
