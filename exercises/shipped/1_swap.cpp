// Exercise 1: swap two pointers.
//
// swappointers(p, q) should make the caller's two pointers trade places: p
// ends up holding the address q held, and q the address p held.  The ints
// stay where they are and keep their values; only the pointers move.  As it
// is, p and q do not move.  Change swappointers so that they do.
//
// Done when: after swappointers(p, q), p and q have traded addresses.

void swappointers(int *first, int *second)
{
    int *const held = first;
    first = second;
    second = held;
}
