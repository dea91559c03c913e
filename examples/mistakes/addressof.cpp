// A non-const reference to int * must be bound to a modifiable lvalue of
// type exactly int *, such as an int * variable.  `&x` is a pointer value
// that belongs to no object, so there is nothing testfunc could reseat, and
// a non-const reference cannot bind to it.
//   g++ -std=c++17 -fsyntax-only examples/mistakes/addressof.cpp            compiles
//   g++ -std=c++17 -fsyntax-only -DMISTAKE examples/mistakes/addressof.cpp  is rejected

int testfunc(int *&newptr);

int main()
{
    int x = 0;
    int *newptr = &x;
#ifdef MISTAKE
    return testfunc(&x); // a value, not an object: an error
#else
    return testfunc(newptr); // a pointer variable
#endif
}
