// Exercise 6, attempted by walking a pointer of its own to the last node,
// linking the new node after it, then pointing head at that last node.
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
    head = last;
}
