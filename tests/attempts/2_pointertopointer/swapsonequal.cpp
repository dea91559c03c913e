// Exercise 2, attempted by trading p and q on equal ints too.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first >= **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
