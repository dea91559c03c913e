// Exercise 8, attempted by walking a Node * to the first larger node, then
// storing the new node into that copy of the pointer that led there.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node *node = head;
    while (node != nullptr && node->value <= value) {
        node = node->next;
    }
    node = new Node{value, node};
}
