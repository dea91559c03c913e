// Exercise 6, attempted by walking the caller's head itself to the end.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    while (head != nullptr) {
        head = head->next;
    }
    head = new Node{value, nullptr};
}
