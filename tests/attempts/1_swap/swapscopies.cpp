// Exercise 1, attempted with the right parameters and a body that swaps copies of them.
void swappointers(int *&first, int *&second)
{
    int *copyfirst = first;
    int *copysecond = second;
    int *const held = copyfirst;
    copyfirst = copysecond;
    copysecond = held;
}
