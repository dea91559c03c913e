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

void replace(int *&ptr, int value)
{
    ptr = new int(value);
}
