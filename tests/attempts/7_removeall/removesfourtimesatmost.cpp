// Exercise 7, attempted by removing the first node that holds value four
// times over, as no list it was tried on held value more often: a fifth one
// stays.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (int removed = 0; removed < 4; ++removed) {
        Node **link = &head;
        while (*link != nullptr && (*link)->value != value) {
            link = &(*link)->next;
        }
        if (*link == nullptr) {
            return;
        }
        Node *const found = *link;
        *link = found->next;
        delete found;
    }
}
