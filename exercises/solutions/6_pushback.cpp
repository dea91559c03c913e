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

// link holds the address of a pointer: the caller's head first, then the
// next of each node in turn.  The loop stops at the first of these that is
// null, the one that ends the list: the last node's next, or head itself
// when the list is empty, which never enters the loop.  Storing the new
// node's address there links it in, whichever pointer that is.  Its own next
// is null, as it is the last node now.  So the empty list needs no case of
// its own: a pushback with one (if head is null, set head) leaves the same
// list and is done too, but it walks a Node * where a Node ** serves every
// list alike, and that is the point of the exercise.
void pushback(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = new Node{value, nullptr};
}
