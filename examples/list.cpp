// Where real code moves its caller's pointer: a singly linked list.  Run it:
//   g++ -std=c++17 examples/list.cpp -o list && ./list
//
// main's head points to the first node, each node's next to the one after
// it, and the last next is null; so is head while the list is empty.
// pushfront moves main's head to a new node.  removefirst rewrites whichever
// pointer leads to the node it removes, main's head or a node's next, and
// frees the node.  The list owns its nodes: clear frees those left, so that
// nothing is allocated when main ends.
#include <iomanip>
#include <iostream>

struct Node {
    int value;
    Node *next;
};

// head is main's pointer itself, not a copy, so it can be moved to the new node.
void pushfront(Node *&head, int value)
{
    head = new Node{value, head};
}

// link points to the pointer that leads to the node looked at: first to
// head, then to each node's next.  Storing into *link unlinks that node,
// the first one or any other, so the head needs no case of its own.
void removefirst(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next; // the pointer that led to found now skips it
            delete found;
            return;
        }
    }
}

// Frees every node, first to last, and leaves main's head null.
void clear(Node *&head)
{
    while (head != nullptr) {
        Node *const first = head;
        head = first->next;
        delete first;
    }
}

void show(const char *step, const Node *head)
{
    std::cout << std::left << std::setw(22) << step << "head";
    for (const Node *node = head; node != nullptr; node = node->next) {
        std::cout << " -> " << node->value;
    }
    std::cout << " -> null\n";
}

int main()
{
    Node *head = nullptr;
    show("Node *head = nullptr;", head);
    pushfront(head, 3);
    show("pushfront(head, 3)", head);
    pushfront(head, 2);
    show("pushfront(head, 2)", head);
    pushfront(head, 1);
    show("pushfront(head, 1)", head);
    removefirst(head, 2);
    show("removefirst(head, 2)", head);
    removefirst(head, 1);
    show("removefirst(head, 1)", head);
    removefirst(head, 7);
    show("removefirst(head, 7)", head);
    clear(head);
    show("clear(head)", head);
}
