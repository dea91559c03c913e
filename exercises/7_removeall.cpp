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
