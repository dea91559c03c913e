// Exercise 2: order two pointers through their addresses.
//
// order(&p, &q), with p and q two int * pointing to ints, should leave p
// pointing to the smaller int and q to the larger, by moving the pointers,
// not the ints: if p's int is strictly larger than q's, p and q trade the
// addresses they hold; otherwise (equal ints, p and q pointing to the same
// int, or one pointer given twice, order(&p, &p)) nothing changes.  The ints
// stay where they are, with their values.  A caller with no pointer to give
// passes nullptr instead: then order does nothing at all.  As it is, order
// does nothing.
//
// Done when: order(&p, &q) leaves p pointing to the smaller int and q to the
// larger, whichever ints they point to and whatever those hold, zero or
// below too; order(&q, &p) leaves q pointing to the smaller; order(&p, &p)
// changes nothing; and order(nullptr, &q), order(&p, nullptr) and
// order(nullptr, nullptr) leave everything as it was.

// first is order's own copy of p's address, *first is p itself, and
// **first is p's int; the same for second and q.  So the comparison reads
// the ints, two steps away, and the trade stores into p and q, one step
// away.  Trading first and second would move order's copies only, trading
// **first and **second would move the values, and comparing *first with
// *second would compare where the ints are, not what they hold.  A null
// int ** is the address of no pointer: going through it is an error that
// the language gives no meaning to (most often the program crashes), so
// order looks at both before anything.
void order(int **first, int **second)
{
    if (first == nullptr || second == nullptr) {
        return;
    }
    if (**first > **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
