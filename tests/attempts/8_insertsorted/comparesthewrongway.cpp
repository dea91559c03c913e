// Exercise 8, attempted with the comparison turned round, as for a list in
// descending order.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value >= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
