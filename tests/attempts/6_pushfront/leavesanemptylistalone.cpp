// Exercise 6, attempted with a guard that leaves an empty list alone.
#include "../node.hpp"

void pushfront(Node *&head, int value)
{
    if (head != nullptr) {
        head = new Node{value, head};
    }
}
