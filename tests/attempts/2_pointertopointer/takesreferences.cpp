// Exercise 2, attempted with references to p and q, C++'s way, where the
// exercise asks for their addresses.
void order(int *&first, int *&second)
{
    if (first != nullptr && second != nullptr && *first > *second) {
        int *const held = first;
        first = second;
        second = held;
    }
}
