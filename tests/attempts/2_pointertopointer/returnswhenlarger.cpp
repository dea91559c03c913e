// Exercise 2, attempted by returning when p's int is the larger and trading
// otherwise: the comparison is the right one, and what it decides the wrong
// way round.
void order(int **first, int **second)
{
    if (first == nullptr || second == nullptr || **first > **second) {
        return;
    }
    int *const held = *first;
    *first = *second;
    *second = held;
}
