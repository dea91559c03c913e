// A non-const reference to a pointer must be bound to a pointer object, such
// as a variable.  nullptr is a value, not an object, so it cannot bind.
//   g++ -std=c++17 -fsyntax-only examples/mistakes/nullptr.cpp            compiles
//   g++ -std=c++17 -fsyntax-only -DMISTAKE examples/mistakes/nullptr.cpp  is rejected

int testfunc(int *&newptr);

int main()
{
    int *newptr = nullptr;
#ifdef MISTAKE
    return testfunc(nullptr); // a value, not a variable: an error
#else
    return testfunc(newptr); // a pointer variable
#endif
}
