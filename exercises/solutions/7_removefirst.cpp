// Exercise 7: remove a node from a list.
//
// The list is exercise 6's, and every node in it was made with new.
// removefirst(head, value) should remove the first node that holds value:
// make the pointer that leads to it lead to the node after it, then free it.
// The other nodes stay, in their order; if no node holds value, nothing
// changes.  As it is, removefirst never removes the first node: it looks only
// at the nodes that a node's next leads to, and it is the caller's head that
// leads to the first one.  Rewrite it with one loop and a pointer to a
// pointer, Node **link, that starts at &head, the address of the caller's
// head, and moves on along &(*link)->next: storing into *link then rewrites
// whichever pointer leads to the node, head included.  (Leave struct Node as
// it is.)
//
// Done when: removefirst(head, value) removes and frees the first node
// holding value, whether it is the first node, one in the middle or the last,
// and changes nothing when no node holds value or the list is empty.

struct Node {
    int value;
    Node *next;
};

// link holds the address of a pointer that leads to a node: the caller's
// head first, then the next of each node in turn.  The loop stops at the null
// after the last node, so the last node is looked at, an absent value ends
// it, and an empty list never enters it.  Storing into *link unlinks the
// node, whichever pointer led to it; only then is it freed, as its next must
// be read first.  The return ends the walk at the first match: without it the
// loop would go on, stepping past the node after the removed one without
// looking at it, remove later matches too and, when the removed node was the
// last, go through the null that *link then holds.
void removefirst(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
            return;
        }
    }
}
