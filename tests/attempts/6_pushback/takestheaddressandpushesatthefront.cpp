// Exercise 6, attempted C's way, with a Node **, putting the node at the front.
#include "../node.hpp"

void pushback(Node **head, int value)
{
    *head = new Node{value, *head};
}
