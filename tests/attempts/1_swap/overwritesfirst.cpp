// Exercise 1, attempted without keeping the first pointer before overwriting it.
void swappointers(int *&first, int *&second)
{
    first = second;
    second = first;
}
