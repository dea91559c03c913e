// A reference to a pointer must name a pointer variable.  nullptr is a value,
// not a variable, so a non-const reference cannot bind to it.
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
