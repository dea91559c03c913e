// Exercise 2, attempted by looking at the ints where p and q were meant, one
// step too far through first and second: an int holding 0 passes for null.
void order(int **first, int **second)
{
    // The int read as a truth value is the mistake, so the tidy check that
    // asks for a comparison is off here.
    // NOLINTBEGIN(readability-implicit-bool-conversion)
    if (first == nullptr || second == nullptr || !**first || !**second) {
        return;
    }
    // NOLINTEND(readability-implicit-bool-conversion)
    if (**first > **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
