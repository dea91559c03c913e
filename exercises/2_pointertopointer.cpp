// Exercise 2: order two pointers through their addresses.
//
// order(&p, &q), with p and q two int * pointing to two ints, should leave p
// pointing to the smaller int and q to the larger, by moving the pointers,
// not the ints: if p's int is larger than q's, p and q trade addresses;
// otherwise, equal ints too, nothing changes.  The ints stay where they are,
// with their values.  A caller with no pointer to give passes nullptr
// instead: then order does nothing at all.  As it is, order does nothing.
//
// Done when: order(&p, &q) leaves p pointing to the smaller int, and
// order(nullptr, &q) and order(&p, nullptr) leave everything as it was.

void order(int ** /*first*/, int ** /*second*/) {}
