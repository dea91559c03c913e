// delete given the int where it takes the pointer, as in exercise 3 when
// replace frees the old int with delete *ptr.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

void replace(int *&ptr, int value)
{
    int *const fresh = new int(value);
    delete *ptr; // the int, not the pointer: an error
    ptr = fresh;
}
