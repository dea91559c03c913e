// Exercise 2, attempted with plain int * parameters, which take the ints'
// addresses, where the addresses of p and q belong.
void order(int *first, int *second)
{
    if (first != nullptr && second != nullptr && *first > *second) {
        const int held = *first;
        *first = *second;
        *second = held;
    }
}
