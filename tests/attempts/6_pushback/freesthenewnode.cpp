// Exercise 6, attempted by freeing the new node once it is linked in.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    Node *const node = new Node{value, nullptr};
    *link = node;
    delete node;
}
