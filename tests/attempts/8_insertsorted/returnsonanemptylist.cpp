// Exercise 8, attempted by leaving an empty list alone, as if it had no place
// for the new node.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    if (head == nullptr) {
        return;
    }
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
