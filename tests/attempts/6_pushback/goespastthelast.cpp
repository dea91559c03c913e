// Exercise 6, attempted by walking one node past the last.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    if (head == nullptr) {
        head = new Node{value, nullptr};
        return;
    }
    Node *last = head;
    while (last != nullptr) {
        last = last->next;
    }
    last->next = new Node{value, nullptr};
}
