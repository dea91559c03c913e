// Exercise 2: a pointer to the pointer.
//
// C has no references.  A C function that moves its caller's pointer takes
// the pointer's address instead, an int **, and the caller writes
// pointat(&p, target).  Rewrite pointat that way, its first parameter an
// int **where.  A caller that has no pointer to move passes a null pointer
// instead of &p: then pointat must do nothing at all.
//
// Done when: pointat(&p, &x) makes p point to x, and pointat(nullptr, &x)
// returns without touching anything.

// where holds the address of the caller's pointer; *where is that pointer.
// Storing into *where moves it, as assigning to an int *& does.  Unlike a
// reference, an int ** can be null, and a null one points to no pointer at
// all: storing through it is undefined behaviour (most often a crash), so
// look before storing.
void pointat(int **where, int *target)
{
    if (where != nullptr) {
        *where = target;
    }
}
