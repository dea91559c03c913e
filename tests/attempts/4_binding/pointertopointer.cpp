// Exercise 4, attempted with the pointer's address instead.
int peek(int **ptr)
{
    return ptr != nullptr && *ptr != nullptr ? **ptr : 0;
}
