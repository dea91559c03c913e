// Exercise 6, attempted by leaving the new node's next unset.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    Node *const node = new Node;
    node->value = value;
    *link = node;
}
