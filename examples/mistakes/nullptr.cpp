// A non-const lvalue reference to int *, int *&, binds only to an lvalue of
// type exactly int * whose object may be assigned, such as an int *
// variable.  nullptr is an rvalue, and not even an int *: its type is
// std::nullptr_t.  Converting it to int * would make a temporary, a
// nameless int * that lasts to the end of the full-expression that holds
// the call, and a non-const lvalue reference never binds to one.  g++ says:
// "cannot bind non-const lvalue reference of type 'int*&' to a value of type
// 'std::nullptr_t'".
//   g++ -std=c++17 -fsyntax-only examples/mistakes/nullptr.cpp            compiles
//   g++ -std=c++17 -fsyntax-only -DMISTAKE examples/mistakes/nullptr.cpp  is rejected

int testfunc(int *&newptr);

int main()
{
    int *newptr = nullptr;
#ifdef MISTAKE
    return testfunc(nullptr); // a value, not an object: an error
#else
    return testfunc(newptr); // a pointer variable
#endif
}
