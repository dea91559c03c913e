// Exercise 2, attempted by returning when p's int is the smaller and trading
// otherwise, which trades on equal ints too, with no >= written.
void order(int **first, int **second)
{
    if (first == nullptr || second == nullptr || **first < **second) {
        return;
    }
    int *const held = *first;
    *first = *second;
    *second = held;
}
