// Exercise 4: what a reference to a pointer accepts, for two parameters.
//
// keepmax moves its caller's pointer best to candidate when candidate is not
// null and best is null or candidate's int is larger than best's; a null
// candidate, or one whose int is equal to best's or smaller, leaves best
// where it is.  Its callers keep best in a const int * variable, as they
// only read through it, and call keepmax(best, p), keepmax(best, q),
// keepmax(best, &x) and keepmax(best, nullptr), with int *p, const int *q and
// int x.  As it is, none of the four calls compiles.  Change the two
// parameters' types, and nothing else, so that all four do.
//
// Done when: all four calls compile, and each moves the caller's best, or
// leaves it, as said above, and changes nothing else: with best null or
// not, the candidate pointing to best's own int or to another, whatever the
// ints hold, zero or below too; and keepmax(best, best), best given as its
// own candidate, leaves best where it is.

void keepmax(int *&best, int *&candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
