// Exercise 8, attempted with the parameters the other way round.
#include "../node.hpp"

void insertsorted(int value, Node *&head)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
