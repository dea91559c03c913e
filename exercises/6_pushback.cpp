// Exercise 6: put a node at the end of a list.
//
// A list is made of Nodes, each made with new: each holds a value and the
// address of the next node, and the last one's next is null.  The caller
// keeps the address of the first node in a Node *head, which is null while
// the list is empty (the README's list section shows such a list, and how
// pushfront puts a node at its front).  pushback(head, value) should put a
// new node holding value at the end instead: the null that ends the list,
// the last node's next or, on an empty list, head itself, is to lead to it.
// As it is, pushback finds the last node and sets its next, and an empty
// list has no last node.  Rewrite it with no case of its own for the empty
// list: walk a pointer to a pointer, Node **link, from &head to the null
// that ends the list, and store there.  (Leave struct Node as it is: the
// checker makes Nodes of its own.  The head may also be taken C's way, as a
// Node **, which the checker calls with &head.)
//
// Done when: after pushback(head, 4), the list holds what it held before, in
// the same nodes and order, then a new node holding 4 that ends it, on an
// empty list as on a longer one.  (The checker sees what the list holds, not
// how you walked it: an if for the empty list passes it too, but doing
// without one is what this exercise is for.)

struct Node {
    int value;
    Node *next;
};

void pushback(Node *&head, int value)
{
    Node *last = head;
    while (last->next != nullptr) {
        last = last->next;
    }
    last->next = new Node{value, nullptr};
}
