// Exercise 4: what a reference to a pointer accepts.
//
// peek returns the int its argument points to, or 0 for a null pointer.  Its
// callers have an int *p, a const int *q and an int x, and call peek(p),
// peek(q), peek(&x) and peek(nullptr).  As it is, only peek(p) compiles.
// Change the parameter's type, and nothing else, so that all four do.
//
// Done when: all four calls compile and return what the pointer points to,
// or 0 for nullptr.  (A reference or not: either is done.)

int peek(int *&ptr)
{
    return ptr != nullptr ? *ptr : 0;
}
