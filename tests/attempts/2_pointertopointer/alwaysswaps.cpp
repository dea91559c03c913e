// Exercise 2, attempted by trading p and q without comparing their ints.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
