// An int ** stored into an int *, as in exercise 2 when order takes the
// addresses of two pointers and reads one as if it were the pointer.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

void order(int **first, int **second)
{
    int *smaller = first; // the pointer's address, not the pointer: an error
    *first = *second;
    *second = smaller;
}
