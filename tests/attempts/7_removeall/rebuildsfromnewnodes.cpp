// Builds a list of new nodes holding the values that stay, frees every old
// node, and points head at the new list: every value is right, but none of
// the nodes is the one it was, and nothing is lost.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node *rebuilt = nullptr;
    Node **end = &rebuilt;
    for (Node *node = head; node != nullptr;) {
        Node *const next = node->next;
        if (node->value != value) {
            *end = new Node{node->value, nullptr};
            end = &(*end)->next;
        }
        delete node;
        node = next;
    }
    head = rebuilt;
}
