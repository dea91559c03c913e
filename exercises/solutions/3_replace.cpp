// Exercise 3: replace an int without leaking the old one.
//
// replace(p, value) makes the caller's p point to a new int holding value.
// p always points to an int made with new that nothing else points to, so
// once p moves away from it, nobody can ever free it: as it is, replace
// leaks it.  Make replace free the old int, and keep the new one.
//
// Done when: after replace(p, 2), p points to a new int holding 2, the int p
// pointed to before has been freed, and nothing else is left allocated.

// The new int is made first: if new throws, ptr still points to the old int,
// which is still there.  Only then is the old int freed, while ptr still
// holds its address, the last one that does.  Deleting ptr after moving it
// would free the new int instead and leave the caller a dangling pointer.
void replace(int *&ptr, int value)
{
    int *const fresh = new int(value);
    delete ptr;
    ptr = fresh;
}
