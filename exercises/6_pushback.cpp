// Exercise 6: put a node at the end of a list.
//
// The list is lesson 7's: Nodes made with new, each holding a value and
// the address of the next node, null in the last; the caller's head points
// to the first node, or is null while the list is empty.  pushback(head,
// value) should put a new node holding value at the end.  As it is, it
// puts the new node after the last node, and an empty list has no last
// node.  Make pushback work on every list.  (Leave struct Node as it is: the
// checker makes Nodes of its own.)
//
// Done when: after pushback(head, value), the list holds what it held
// before, in the same nodes and order, then a new node holding value that
// ends it: on an empty list as on longer ones, of one to six nodes, their
// values repeated or not, and whatever value is, zero or below too.

struct Node {
    int value;
    Node *next;
};

void pushback(Node *&head, int value)
{
    Node *last = head;
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = new Node{value, nullptr};
}
