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
// - int *& binds only to a non-const int * lvalue, such as a variable, one
//   that peek could move.  &x and nullptr are values, not objects; a
//   reference to a const pointer binds to a value too, through a temporary
//   that lasts until the end of the full-expression holding the call, since
//   nothing can be stored through it.
// - const int *& does not take p either: if it did, peek could store the
//   address of a const int into p, an int *, and p would let that int be
//   changed.  const int *const & closes that hole, and binds straight to p.
// - int *const & takes p, &x and nullptr, but not q: q's int must not be
//   changed, and an int * to it would allow that.  Hence const int.
// A plain const int *, by value, accepts all four as well, and is what real
// code writes for a function that only reads: a reference to a pointer is for
// a function that moves its caller's pointer.
int peek(const int *const &ptr)
{
    return ptr != nullptr ? *ptr : 0;
}
