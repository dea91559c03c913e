// Exercise 7, attempted with a recursion that has no case for the end of the list.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    if (head->value == value) {
        Node *const found = head;
        head = found->next;
        delete found;
        removeall(head, value);
    } else {
        removeall(head->next, value);
    }
}
