// Exercise 6, attempted with a node made, then made again.
#include "../node.hpp"

void pushfront(Node *&head, int value)
{
    Node *node = new Node{value, head};
    node = new Node{value, head};
    head = node;
}
