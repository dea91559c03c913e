// Exercise 7, attempted with a walk that is right but for a list of one
// node, which it leaves alone.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    if (head != nullptr && head->next == nullptr) {
        return;
    }
    Node **link = &head;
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
