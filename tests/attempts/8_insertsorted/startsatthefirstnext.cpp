// Exercise 8, attempted by walking the pointers that lead to the nodes from
// the first node's next, not from head, which it then never reaches.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    if (head == nullptr) {
        head = new Node{value, nullptr};
        return;
    }
    Node **link = &head->next;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
