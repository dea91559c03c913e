// Exercise 1: swap two pointers.
//
// swappointers(p, q) should make the caller's two pointers trade places: p
// ends up holding the address q held, and q the address p held.  The ints
// stay where they are and keep their values; only the pointers move.  As it
// is, p and q do not move.  Change swappointers so that they do.
//
// Done when: after swappointers(p, q), p and q have traded addresses,
// whichever ints they point to (the same one for both included) and
// whatever those hold, zero or below too; and swappointers(p, p), one
// pointer given twice, leaves p as it was.

// A plain int * parameter is a copy of the caller's pointer, so swapping the
// copies leaves p and q as they were.  A reference, int *&, is another name
// for the caller's pointer itself: assigning to first assigns to p.
// Swapping *first and *second instead would swap the ints' values and leave
// both pointers where they were.  Given p twice, first and second both name
// p: held keeps p's address, and both stores put that address back.
// (std::swap(first, second), from <utility>, does the same three steps.)
void swappointers(int *&first, int *&second)
{
    int *const held = first;
    first = second;
    second = held;
}
