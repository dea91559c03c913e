// Exercise 6, attempted with a new node that leads nowhere: the rest of the list is lost.
#include "../node.hpp"

void pushfront(Node *&head, int value)
{
    head = new Node{value, nullptr};
}
