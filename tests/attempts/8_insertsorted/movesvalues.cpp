// Exercise 8, attempted as an array is sorted: the new node at the front,
// then its value carried on, from node to node, to where it belongs.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    head = new Node{value, head};
    for (Node *node = head; node->next != nullptr && node->next->value < node->value; node = node->next) {
        const int carried = node->value;
        node->value = node->next->value;
        node->next->value = carried;
    }
}
