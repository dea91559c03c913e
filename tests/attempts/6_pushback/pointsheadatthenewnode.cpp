// Exercise 6, attempted by making a node, giving it the value but no next,
// and pointing head at it.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node *node = new Node; // NOLINT(cppcoreguidelines-pro-type-member-init): its next is what goes wrong
    node->value = value;
    head = node;
}
