// Exercise 6, attempted by moving head first and linking the new node after.
#include "../node.hpp"

void pushfront(Node *&head, int value)
{
    head = new Node{value, nullptr};
    head->next = head;
}
