// Exercise 6, attempted by putting the new node second.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    head->next = new Node{value, head->next};
}
