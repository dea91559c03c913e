// Exercise 7, attempted by removing the matches at the front first, without looking for the end.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    while (head->value == value) {
        Node *const found = head;
        head = found->next;
        delete found;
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
