// Exercise 7: remove every node that holds a value.
//
// The list is exercise 6's, and every node in it was made with new.
// removeall(head, value) should remove every node that holds value, in one
// pass over the list: make the pointer that leads to each such node lead to
// the node after it, then free the node.  The other nodes stay, in their
// order; if no node holds value, nothing changes.  As it is, removeall is the
// README's removefirst with its return taken out, so that it goes on after
// removing a node; but its loop then moves on past the pointer it has just
// rewritten, which is wrong twice over: build/exercises 7 shows one way;
// mend it, and run it again for the other.
// Keep the one loop over a pointer to a pointer, Node **link, from &head,
// and let it move on only past a node that it keeps.  (Leave struct Node as
// it is.  The head may also be taken C's way, as a Node **, which the
// checker calls with &head.)
//
// Done when: removeall(head, value) removes and frees every node holding
// value, wherever they are (the first, the last, two side by side, all of
// them), and changes nothing when no node holds value or the list is empty.
// (The checker sees what the list holds, not how many passes made it so:
// the one pass over a Node ** is for you to write.)

struct Node {
    int value;
    Node *next;
};

void removeall(Node *&head, int value)
{
    for (Node **link = &head; *link != nullptr; link = &(*link)->next) {
        if ((*link)->value == value) {
            Node *const found = *link;
            *link = found->next;
            delete found;
        }
    }
}
