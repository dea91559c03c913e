// Exercise 6, attempted the C way, with the address of the caller's head.
#include "../node.hpp"

void pushfront(Node **head, int value)
{
    *head = new Node{value, *head};
}
