// The node of exercises 6 and 7, as their files define it, for the attempts at
// them.  Included once in each attempt's namespace: no guard.

struct Node {
    int value;
    Node *next;
};
