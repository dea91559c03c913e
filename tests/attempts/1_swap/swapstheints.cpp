// Exercise 1, attempted by swapping the ints the pointers point to.
void swappointers(int *first, int *second)
{
    const int held = *first;
    *first = *second;
    *second = held;
}
