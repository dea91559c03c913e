// Exercise 2, attempted by comparing p and q, the ints' addresses, instead of
// the ints.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && *first > *second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
