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

// - best is the caller's own pointer, which keepmax moves: a copy would move
//   and leave the caller's best where it was.  An int *& binds only to an
//   lvalue of type exactly int *, and a const int *& only to one of type
//   exactly const int *; the caller's best is a const int *: hence a
//   reference to a const int *.  An int *& may not name it: through it
//   keepmax could read a const int's address as an int *, and change that
//   int.
// - candidate is only read, and keepmax copies the address it holds into
//   best: a copy of the caller's pointer does that as well.  A const int *
//   parameter is made from p (an int * converts to it, its int becoming const
//   on the way), from q, and from the values &x and nullptr.  A reference
//   would need the same care as best's: a const int *& binds to q alone, an
//   int *& to p alone.  A const int *const & takes all four, and is done
//   too, as best = candidate copies the address, not where it was kept: it
//   names p and q themselves (an int * may be read as a const int *const,
//   which can change neither the pointer nor its int), and &x and nullptr,
//   values, through a temporary const int * made from each, which lasts
//   until the end of the full-expression the call is in.  (That it names p
//   itself comes from a correction of the rule made in 2019, which g++ 12
//   and clang++ 14 follow under -std=c++17 too.  By C++17 as published, it
//   would name a temporary copy of p, as for &x; keepmax does the same
//   either way.)  In keepmax(best, best) it names best itself, so that a
//   store into best changes the candidate too: this body reads the
//   candidate before its one store, and so leaves best where it was.
void keepmax(const int *&best, const int *candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
