// Exercise 1, attempted with only the first parameter a reference.
void swappointers(int *&first, int *second)
{
    int *const held = first;
    first = second;
    second = held;
}
