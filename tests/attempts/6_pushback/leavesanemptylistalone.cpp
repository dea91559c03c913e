// Exercise 6, attempted by leaving an empty list alone.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    if (head == nullptr) {
        return;
    }
    Node *last = head;
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = new Node{value, nullptr};
}
