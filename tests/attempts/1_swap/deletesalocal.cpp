// Exercise 1, attempted with a delete of what the first pointer held.
void swappointers(int *&first, int *&second)
{
    int *const held = first;
    first = second;
    second = held;
    delete held;
}
