// Exercise 7: remove every node that holds a value.
//
// The list is exercise 6's.  removeall(head, value) should unlink and free
// every node that holds value; the other nodes stay, in their order.  As
// it is, removeall is lesson 7's removefirst with its return taken out,
// so that it goes on after a removal, and that is not enough:
// build/exercises 7 shows what goes wrong.  (Leave struct Node as it is.)
//
// Done when: removeall(head, value) removes and frees every node holding
// value, wherever they are (the first, the last, two side by side, all of
// them), and changes nothing when no node holds value (a value below,
// between or above the list's) or the list is empty: on lists of up to six
// nodes, their values repeated or not, zero or below too.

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
// node leaves *link null, which ends it too.  It is all one pass over the
// list: a removeall that walks it more than once leaves the same list and is
// done as well, but does the work twice.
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
