// Exercise 6, attempted by making the new node with new as part of a larger
// block, a Node with a tag after it, and linking in the Node within it.
#include "../node.hpp"

struct Tagged {
    Node node;
    int tag;
};

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = &(new Tagged{{value, nullptr}, 0})->node;
}
