// Exercise 2, attempted by looking at first for null, but not at second.
void order(int **first, int **second)
{
    if (first == nullptr) {
        return;
    }
    if (**first > **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
