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

void order(int ** /*first*/, int ** /*second*/) {}
