// Exercise 7, attempted by keeping the lesson's removefirst as it is.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            return;
        }
    }
}
