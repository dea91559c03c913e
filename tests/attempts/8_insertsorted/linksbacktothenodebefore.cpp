// Exercise 8, attempted by walking a Node * to the node the new one goes
// after, and giving the new node that node as its next, not the one after it.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    if (head == nullptr || value < head->value) {
        head = new Node{value, head};
        return;
    }
    Node *node = head;
    while (node->next != nullptr && node->next->value <= value) {
        node = node->next;
    }
    node->next = new Node{value, node};
}
