// Exercise 2, attempted by keeping a copy of p's int, and pointing q at the
// copy rather than at the int p pointed to.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first > **second) {
        static int held = 0;
        held = **first;
        *first = *second;
        *second = &held;
    }
}
