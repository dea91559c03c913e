// Exercise 2, attempted by copying one int into the other, and back.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first > **second) {
        **first = **second;
        **second = **first;
    }
}
