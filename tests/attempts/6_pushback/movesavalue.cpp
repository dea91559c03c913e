// Exercise 6, attempted by copying the last node after it, and giving it the value.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node *last = head;
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = new Node{last->value, nullptr};
    last->value = value;
}
