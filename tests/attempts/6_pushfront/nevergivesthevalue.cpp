// Exercise 6, attempted by giving the value to the node that was first.
#include "../node.hpp"

void pushfront(Node *&head, int value)
{
    Node *const node = new Node{};
    node->next = head;
    head->value = value;
    head = node;
}
