// Exercise 6, attempted by linking in a local node.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    Node node{value, nullptr};
    *link = &node;
}
