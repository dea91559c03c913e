// Exercise 7, attempted by keeping the node's address before unlinking it,
// then deleting through *link, which leads to the node after it by then.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete *link;
            return;
        }
    }
}
