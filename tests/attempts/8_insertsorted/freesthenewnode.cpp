// Exercise 8, attempted by freeing the new node once it is linked in.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    Node *const node = new Node{value, *link};
    *link = node;
    delete node;
}
