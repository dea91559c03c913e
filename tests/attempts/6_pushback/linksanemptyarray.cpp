// Exercise 6, attempted by linking in an array of no nodes, which new[]
// makes, but which holds no node to read.
#include "../node.hpp"

void pushback(Node *&head, int /*value*/)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = new Node[0];
}
