// Exercise 7, attempted with the node to remove given, instead of its value.
#include "../node.hpp"

void removefirst(Node *&head, Node *node)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if (*link == node) {
            *link = node->next;
            delete node;
            return;
        }
    }
}
