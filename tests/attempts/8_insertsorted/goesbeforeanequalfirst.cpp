// Exercise 8, attempted with a case of its own for the front, which takes
// a value equal to the first node's there too, before it.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    if (head == nullptr || value <= head->value) {
        head = new Node{value, head};
        return;
    }
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
