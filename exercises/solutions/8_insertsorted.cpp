// Exercise 8: put a node into a sorted list, where it keeps the order.
//
// The list is exercise 6's, and its values are in ascending order.
// insertsorted(head, value) should put a new node holding value before the
// first node that holds a larger value, or at the end if none does: a value
// the list already holds goes after the nodes that hold it.  head moves only
// when the new node comes first.  As it is, insertsorted puts every node at
// the front.  (Leave struct Node as it is.)
//
// Done when: the list keeps its nodes, in their order, with one new node
// where the order puts it: into an empty list, at the front, in the middle,
// at the end, and after the nodes holding the same value, on lists of up to
// six nodes, their values repeated or not, zero or below too, and value
// below, equal to, between or above the list's values.

struct Node {
    int value;
    Node *next;
};

// link holds the address of the pointer that leads to the node looked at:
// the caller's head first, then the next of each node passed.  The walk
// passes every node holding no more than value, the equal ones included, so
// it stops at the pointer that leads to the first node holding more, or at
// the null that ends the list.  That pointer is where the new node goes: the
// new node takes what it holds, that larger node or null, as its next, and
// then it is given the new node's address.  When the new node comes first,
// on an empty list or before a larger first node, the walk stops before
// moving at all: link is still &head, and the same store moves the caller's
// head.  That is why the front needs no case of its own.
void insertsorted(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr && (*link)->value <= value) {
        link = &(*link)->next;
    }
    *link = new Node{value, *link};
}
