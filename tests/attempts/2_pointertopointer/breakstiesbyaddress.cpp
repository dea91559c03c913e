// Exercise 2, attempted by trading p and q when the ints are equal too, if p
// holds the higher of the two addresses.
void order(int **first, int **second)
{
    if (first == nullptr || second == nullptr) {
        return;
    }
    if (**first > **second || (**first == **second && *first > *second)) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
