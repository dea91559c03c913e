// Exercise 7, attempted by making a node to walk with.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node *const start = new Node{0, head};
    Node **link = &start->next;
    link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
        } else {
            link = &(*link)->next;
        }
    }
}
