// Exercise 2, attempted without looking at first and second before going
// through them.
void order(int **first, int **second)
{
    if (**first > **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
