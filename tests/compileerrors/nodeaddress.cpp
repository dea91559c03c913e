// The other way round: a Node ** given where a Node *& is wanted, the head's
// address where the head itself is.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

struct Node {
    int value;
    Node *next;
};

void pushback(Node *&head, int value);

int main()
{
    Node *head = nullptr;
    pushback(&head, 4); // a pointer's address, not the pointer: an error
}
