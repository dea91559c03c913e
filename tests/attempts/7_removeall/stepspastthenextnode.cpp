// Exercise 7, attempted by moving on past every node, stopping at the null after a removed last node.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            if (*link == nullptr) {
                return;
            }
        }
    }
}
