// Exercise 2, attempted by trading first and second, order's own copies of
// the addresses of p and q.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first > **second) {
        int **const held = first;
        first = second;
        second = held;
    }
}
