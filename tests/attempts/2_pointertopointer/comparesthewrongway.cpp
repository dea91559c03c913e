// Exercise 2, attempted with the comparison the wrong way round.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first < **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
