// Exercise 4: what a reference to a pointer accepts.
//
// peek returns the int its argument points to, or 0 for a null pointer.  Its
// callers have an int *p, a const int *q and an int x, and call peek(p),
// peek(q), peek(&x) and peek(nullptr).  As it is, only peek(p) compiles.
// Change the parameter's type, and nothing else, so that all four do.
//
// Done when: all four calls compile and return what the pointer points to,
// or 0 for nullptr.  (A reference or not: either is done.)

// Read right to left: a reference to a const pointer to a const int.
// - int *& binds only to an int * object, such as a variable, one that peek
//   could move.  &x and nullptr are values, not objects; a reference to a
//   const pointer binds to a value too, through a temporary copy that lasts
//   until the call ends, since nothing can be stored through it.
// - const int *& does not take p either: p would first have to become a
//   const int *, a new value, and again only a reference to const binds to
//   that.  (If it did bind, peek could store the address of a const int into
//   p, an int *, and p would let it be changed.)
// - int *const & takes p, &x and nullptr, but not q: q's int must not be
//   changed, and an int * to it would allow that.  Hence const int.
// A plain const int *, by value, accepts all four as well, and is what real
// code writes for a function that only reads: a reference to a pointer is for
// a function that moves its caller's pointer.
int peek(const int *const &ptr)
{
    return ptr != nullptr ? *ptr : 0;
}
