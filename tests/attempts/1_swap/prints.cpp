// Exercise 1, solved with a line written to see what happens, the last one unended.
#include <iostream>

void swappointers(int *&first, int *&second)
{
    std::cout << "swapping\n";
    int *const held = first;
    first = second;
    second = held;
    std::cout << "swapped";
}
