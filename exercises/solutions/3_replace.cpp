// Exercise 3: replace an int without leaking the old one.
//
// replace(p, value) makes the caller's p point to a new int holding value,
// even when the old int holds value already.  p always points to an int
// made with new that nothing else points to, so once p moves away from it,
// nobody can ever free it: as it is, replace leaks it.  Make replace free
// the old int, and keep the new one.
//
// Done when: after replace(p, 2), and after replace(p, value) whatever p's
// int and value hold, the same or not, zero or below too, p points to a new
// int holding value, the int p pointed to before has been freed, and nothing
// else is left allocated.

// The new int is made first, its address kept in a variable of its own:
// if new throws, ptr still points to the old int, which is still there.
// Only then is the old int freed, while ptr still holds the old int's
// address, the last pointer that does, and ptr moves last.  Deleting ptr
// after moving it would free the new int instead and leave the caller a
// dangling pointer.  Freeing the old int first and then making the new one,
// delete ptr; ptr = new int(value);, leaves the same in the end, but if new
// throws on the way, the caller's p is left holding a freed int's address.
void replace(int *&ptr, int value)
{
    int *const fresh = new int(value);
    delete ptr;
    ptr = fresh;
}
