// A non-const reference to int * must be bound to a modifiable lvalue of
// type exactly int *, such as an int * variable.  nullptr is not even an
// int *: its type is std::nullptr_t.  Converting it to int * would make a
// temporary, and a non-const reference does not bind to one.  g++ says so: "cannot bind non-const lvalue
// reference of type 'int*&' to a value of type 'std::nullptr_t'".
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
