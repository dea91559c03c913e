// A Node * given where a Node ** is wanted, as in exercise 6 when pushback
// takes the address of the caller's head and is given the head itself.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

struct Node {
    int value;
    Node *next;
};

void pushback(Node **head, int value);

int main()
{
    Node *head = nullptr;
    pushback(head, 4); // a pointer, not a pointer's address: an error
}
