// Exercise 7, attempted by freeing the node in the loop and again after it.
#include "../node.hpp"

void removefirst(Node *&head, int value)
{
    Node *found = nullptr;
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            found = *link;
            *link = found->next;
            delete found;
            break;
        }
    }
    delete found;
}
