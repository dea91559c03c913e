// Exercise 1, attempted by swapping the ints, through the copies of the pointers.
void swappointers(int *first, int *second)
{
    const int held = *first;
    *first = *second;
    *second = held;
}
