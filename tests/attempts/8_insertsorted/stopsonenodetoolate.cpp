// Exercise 8, attempted by walking on to the first larger node, and linking
// the new node in after it rather than before it.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    if (head == nullptr || value < head->value) {
        head = new Node{value, head};
        return;
    }
    Node *node = head;
    while (node->next != nullptr && node->value <= value) {
        node = node->next;
    }
    node->next = new Node{value, node->next};
}
