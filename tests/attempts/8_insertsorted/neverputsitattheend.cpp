// Exercise 8, attempted by storing the new node only where the walk finds a
// larger one: at the end of the list, nothing is made or stored.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value > value) {
            *link = new Node{value, *link};
            return;
        }
    }
}
