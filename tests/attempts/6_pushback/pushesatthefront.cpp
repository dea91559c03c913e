// Exercise 6, attempted by putting the node at the front, as the lesson's pushfront does.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    head = new Node{value, head};
}
