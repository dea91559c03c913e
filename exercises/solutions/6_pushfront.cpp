// Exercise 6: put a node at the front of a list.
//
// A list is made of Nodes, each made with new: each holds a value and the
// address of the next node, and the last one's next is null.  The caller
// keeps the address of the first node in a Node *head, which is null while
// the list is empty.  pushfront(head, value) should make a new node holding
// value the first one: its next is the node that was first, and the caller's
// head points to it.  As it is, the caller's head does not move.  Change
// pushfront so that it does.  (Leave struct Node as it is: the checker makes
// Nodes of its own.)
//
// Done when: after pushfront(head, 1), head points to a new node holding 1,
// whose next is the node head pointed to before, on an empty list as on a
// longer one.

struct Node {
    int value;
    Node *next;
};

// A plain Node * parameter is a copy of the caller's head: moving it leaves
// the caller's head where it was, and nothing at all points to the new node,
// which is lost for good.  Node *& is the caller's head itself.  The new node
// is made from the old value of head, which new Node{value, head} reads
// before head moves; on an empty list that is null, and the new node is the
// last one too.
void pushfront(Node *&head, int value)
{
    head = new Node{value, head};
}
