// Exercise 6, attempted by putting the node at the front, then moving each value one node on.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    head = new Node{value, head};
    int carried = head->value;
    Node *node = head;
    for (; node->next != nullptr; node = node->next) {
        node->value = node->next->value;
    }
    node->value = carried;
}
