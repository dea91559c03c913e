// Exercise 7: remove every node that holds a value.
//
// The list is exercise 6's, and every node in it was made with new.
// removeall(head, value) should remove every node that holds value, in one
// pass over the list: make the pointer that leads to each such node lead to
// the node after it, then free the node.  The other nodes stay, in their
// order; if no node holds value, nothing changes.  As it is, removeall is the
// README's removefirst with its return taken out, so that it goes on after
// removing a node; but its loop then moves on past the pointer it has just
// rewritten, which is wrong twice over (find out how: build/exercises 7).
// Keep the one loop over a pointer to a pointer, Node **link, from &head,
// and let it move on only past a node that it keeps.  (Leave struct Node as
// it is.  The head may also be taken C's way, as a Node **, which the
// checker calls with &head.)
//
// Done when: removeall(head, value) removes and frees every node holding
// value, wherever they are (the first, the last, two side by side, all of
// them), and changes nothing when no node holds value or the list is empty.

struct Node {
    int value;
    Node *next;
};

// link holds the address of the pointer that leads to the node looked at:
// the caller's head first, then the next of each node kept.  When that node
// holds value, storing its next into *link unlinks it, and *link then leads
// to the node after it, which has not been looked at yet: link stays where
// it is, so that this node is looked at next, a second match right after the
// first included.  Only past a node it keeps does link move on, to that
// node's next.  The node is freed once unlinked, as its next is read first
// and is no longer there to read after delete.  The loop ends at the null
// after the last node, so an empty list never enters it, and a removed last
// node leaves *link null, which ends it too.
void removeall(Node *&head, int value)
{
    Node **link = &head;
    while (*link != nullptr) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
        } else {
            link = &(*link)->next;
        }
    }
}
