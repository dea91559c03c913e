// Exercise 6, attempted with a node that malloc makes.
#include "../node.hpp"

#include <cstdlib>

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    auto *const node = static_cast<Node *>(std::malloc(sizeof(Node)));
    node->value = value;
    node->next = nullptr;
    *link = node;
}
