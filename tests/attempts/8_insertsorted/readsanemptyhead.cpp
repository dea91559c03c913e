// Exercise 8, attempted with a case of its own for the front, which reads
// the first node's value before seeing whether there is one.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    if (value < head->value) {
        head = new Node{value, head};
        return;
    }
    Node *node = head;
    while (node->next != nullptr && node->next->value <= value) {
        node = node->next;
    }
    node->next = new Node{value, node->next};
}
