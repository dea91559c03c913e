// Exercise 6, attempted by linking the new node in after the first one.
#include "../node.hpp"

void pushfront(Node *&head, int value)
{
    head->next = new Node{value, head->next};
}
