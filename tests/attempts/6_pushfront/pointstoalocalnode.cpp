// Exercise 6, attempted with a local Node, whose address a helper hands back
// (written straight into head, g++ warns of it).
#include "../node.hpp"

Node *addressof(Node &node)
{
    return &node;
}

void pushfront(Node *&head, int value)
{
    Node node{value, head};
    head = addressof(node);
}
