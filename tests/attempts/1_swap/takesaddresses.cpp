// Exercise 1, attempted with the pointers' addresses, as C would take them.
void swappointers(int **first, int **second)
{
    int *const held = *first;
    *first = *second;
    *second = held;
}
