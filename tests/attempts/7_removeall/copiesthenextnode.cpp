// Exercise 7, attempted by putting a copy of the next node in the removed one's place.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next != nullptr ? new Node{*found->next} : nullptr;
            delete found;
        } else {
            link = &(*link)->next;
        }
    }
}
