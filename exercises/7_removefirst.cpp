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

void removefirst(Node *&head, int value)
{
    for (Node *node = head; node != nullptr && node->next != nullptr; node = node->next) {
        if (node->next->value == value) {
            Node *const found = node->next;
            node->next = found->next;
            delete found;
            return;
        }
    }
}
