// Exercise 6, solved with a case of its own for the empty list, which the
// walk from &head needs not, but which leaves the same list.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    if (head == nullptr) {
        head = new Node{value, nullptr};
        return;
    }
    Node *last = head;
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = new Node{value, nullptr};
}
