// `int *&` binds to any lvalue of type `int *` whose object may be assigned:
// a pointer that has an address of its own, so testfunc can reseat it.  A
// named variable is one; so are an array element, a pointer reached through
// a pointer, and a member.  A named `int *const` has an address too, but it
// may not be assigned, so `int *&` does not bind to it.
//   g++ -std=c++17 -fsyntax-only examples/mistakes/constpointer.cpp            compiles
//   g++ -std=c++17 -fsyntax-only -DMISTAKE examples/mistakes/constpointer.cpp  is rejected

int testfunc(int *&newptr);

struct Holder {
    int *p;
};

int main()
{
    int x = 0;
    int *newptr = &x;
    int *arr[] = {&x, &x};
    int **pp = &newptr;
    Holder s{&x};
#ifdef MISTAKE
    int *const fixed = &x;
    return testfunc(fixed); // a pointer that may not be reseated: an error
#else
    return testfunc(newptr) + testfunc(arr[0]) + testfunc(*pp) + testfunc(s.p); // all lvalues of type int *
#endif
}
