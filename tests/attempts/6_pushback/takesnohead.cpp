// Exercise 6, attempted by taking the value alone.
#include "../node.hpp"

Node *list = nullptr;

void pushback(int value)
{
    list = new Node{value, list};
}
