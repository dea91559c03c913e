// Exercise 2, attempted by comparing first and second, the addresses of p and
// q themselves.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && first > second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
