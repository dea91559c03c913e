// What if testfunc took a pointer to the pointer?  Run it beside reseat:
//   g++ -std=c++17 examples/pointertopointer.cpp -o pointertopointer && ./pointertopointer
//
// The parameter is an `int **`: the address of main's pointer, which the
// caller takes by hand with &newptr.  Storing through it (*newptr = ...)
// changes main's pointer, as the reference in reseat does; this is how C,
// which has no references, does it.
//
// Like reseat, it never frees its two ints: valgrind finds both definitely
// lost.
#include <iostream>

int testfunc(int **newptr)
{
    int *const other = new int;
    std::cout << "\n inside fuct newptr is: " << static_cast<const void *>(*newptr);
    *newptr = other; // changes the pointer whose address main passed
    std::cout << "\n inside fuct newptr changed to: " << static_cast<const void *>(*newptr);
    return 0;
}

int main()
{
    int *newptr = new int;
    std::cout << "\n Before testfunc newptr is: " << static_cast<const void *>(newptr) << std::endl;
    testfunc(&newptr);
    std::cout << std::endl << "\n Return from testfunc newptr is: " << static_cast<const void *>(newptr);
    std::cout << std::endl;
}
