// Exercise 2, attempted by trading the ints' values instead of the pointers.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first > **second) {
        const int held = **first;
        **first = **second;
        **second = held;
    }
}
