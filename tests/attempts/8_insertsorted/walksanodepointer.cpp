// Exercise 8, attempted by walking a Node * from head and linking the new
// node in after the node it stops at, which cannot put it before the first.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    if (head == nullptr) {
        head = new Node{value, nullptr};
        return;
    }
    Node *node = head;
    while (node->next != nullptr && node->next->value <= value) {
        node = node->next;
    }
    node->next = new Node{value, node->next};
}
