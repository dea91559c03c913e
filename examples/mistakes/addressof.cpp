// A non-const lvalue reference to int *, int *&, binds only to an lvalue of
// type exactly int * whose object may be assigned, such as an int *
// variable.  `&x` is an rvalue, a pointer value that belongs to no object,
// so there is nothing testfunc could reseat, and int *& cannot bind to it.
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
