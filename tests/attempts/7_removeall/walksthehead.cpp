// Exercise 7, attempted by walking the caller's head itself.
#include "../node.hpp"

void removeall(Node *&head, int value)
{
    while (head != nullptr) {
        if (head->value == value) {
            Node *const found = head;
            head = head->next;
            delete found;
        } else {
            head = head->next;
        }
    }
}
