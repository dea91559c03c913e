// Exercise 6, attempted by walking to the null at the end and storing it into
// the new node's next, the wrong way round: the new node's address is stored
// into no pointer of the list.
#include "../node.hpp"

void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    Node *const made = new Node{value, nullptr};
    made->next = *link;
}
