// Exercise 2, attempted by keeping p's address, then storing into q what p
// holds after its move, not the address kept: the kept address is never
// stored.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first > **second) {
        int *const held = *first;
        *first = *second;
        *second = *first;
        static_cast<void>(held); // what was meant to go into *second
    }
}
