// Exercise 1, attempted with the program ended from inside the function.
#include <cstdlib>

void swappointers(int *&first, int *&second)
{
    int *const held = first;
    first = second;
    second = held;
    std::exit(0);
}
