// Exercise 8, attempted by walking the caller's head itself.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    while (head != nullptr && head->value <= value) {
        head = head->next;
    }
    head = new Node{value, head};
}
