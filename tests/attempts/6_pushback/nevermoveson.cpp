// Exercise 6, attempted by never moving link on.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &head;
    }
    *link = new Node{value, nullptr};
}
