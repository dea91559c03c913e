// Exercise 8, attempted by building the list again with the new node in its
// place, each node copied and the old one deleted before its next is read.
#include "../node.hpp"

void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    Node *old = head;
    bool placed = false;
    while (old != nullptr) {
        if (!placed && old->value > value) {
            *link = new Node{value, nullptr};
            link = &(*link)->next;
            placed = true;
        }
        *link = new Node{old->value, nullptr};
        link = &(*link)->next;
        delete old;
        old = old->next;
    }
    if (!placed) {
        *link = new Node{value, nullptr};
    }
}
