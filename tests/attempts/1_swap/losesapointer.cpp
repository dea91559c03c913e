// Exercise 1, attempted by clearing the second pointer instead of moving the first into it.
void swappointers(int *&first, int *&second)
{
    first = second;
    second = nullptr;
}
