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

void insertsorted(Node *&head, int value)
{
    head = new Node{value, head};
}
