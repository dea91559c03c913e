// `const int *&` is a reference to a pointer to const int; it does not bind
// to an `int *`.  If it did, the function could store the address of a const
// int into the caller's `int *`, and the caller could then change that const
// int through it.
//   g++ -std=c++17 -fsyntax-only examples/mistakes/constint.cpp            compiles
//   g++ -std=c++17 -fsyntax-only -DMISTAKE examples/mistakes/constint.cpp  is rejected

const int fixed = 0;

int testfunc(const int *&newptr)
{
    newptr = &fixed; // allowed: newptr points to const int
    return 0;
}

int main()
{
#ifdef MISTAKE
    int *newptr = nullptr;
    testfunc(newptr); // an int * is not a const int *: an error
    *newptr = 1;      // else this would change fixed
#else
    const int *newptr = nullptr;
    testfunc(newptr); // the pointer's type is exactly const int *
#endif
    return 0;
}
