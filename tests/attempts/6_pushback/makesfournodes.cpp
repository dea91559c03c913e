// Exercise 6, attempted by putting the value at the end four times over.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    for (int times = 0; times < 4; ++times) {
        Node **link = &head;
        while (*link != nullptr) {
            link = &(*link)->next;
        }
        *link = new Node{value, nullptr};
    }
}
