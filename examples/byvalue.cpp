// What if testfunc took the pointer by value?  Run it beside reseat:
//   g++ -std=c++17 examples/byvalue.cpp -o byvalue && ./byvalue
//
// The parameter is a plain `int *`: a copy of main's pointer, made when the
// call starts.  testfunc reseats its copy, and main's newptr never moves, as
// the last line shows: it is the first address again.
//
// Like reseat, it never frees its two ints: valgrind finds both definitely
// lost.  The second could not be freed here anyway: once testfunc returns,
// no pointer to it is left.
#include <iostream>

int testfunc(int *newptr)
{
    int *const other = new int;
    std::cout << "\n inside fuct newptr is: " << static_cast<const void *>(newptr);
    newptr = other; // changes the copy only
    std::cout << "\n inside fuct newptr changed to: " << static_cast<const void *>(newptr);
    return 0;
}

int main()
{
    int *newptr = new int;
    std::cout << "\n Before testfunc newptr is: " << static_cast<const void *>(newptr) << std::endl;
    testfunc(newptr);
    std::cout << std::endl << "\n Return from testfunc newptr is: " << static_cast<const void *>(newptr);
    std::cout << std::endl;
}
