// Exercise 6, attempted by building the list again, each node copied and the
// old one deleted before its next is read.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = &head;
    Node *old = head;
    while (old != nullptr) {
        *link = new Node{old->value, nullptr};
        link = &(*link)->next;
        delete old;
        old = old->next;
    }
    *link = new Node{value, nullptr};
}
