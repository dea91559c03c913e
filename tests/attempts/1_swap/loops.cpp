// Exercise 1, attempted with a loop that never changes what its condition looks at.
void swappointers(int *&first, int *&second)
{
    int *const held = first;
    while (held != second) {
        first = second;
    }
    second = held;
}
