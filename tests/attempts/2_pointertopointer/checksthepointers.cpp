// Exercise 2, attempted by looking at p and q for null instead of first and
// second.
void order(int **first, int **second)
{
    if (*first == nullptr || *second == nullptr) {
        return;
    }
    if (**first > **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
