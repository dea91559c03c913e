// Exercise 2, attempted by comparing the two ints first, and trading p and q
// whenever they differ, the smaller first too.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first != **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
