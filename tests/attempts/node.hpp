// The node of the list exercises, 6, 7 and 8, as their files define it, for
// the attempts at them.  Included once in each attempt's namespace: no guard.

struct Node {
    int value;
    Node *next;
};
