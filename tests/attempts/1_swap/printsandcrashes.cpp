// Exercise 1, attempted with a line written before a null pointer is followed.
#include <iostream>

void swappointers(int *&first, int *&second)
{
    std::cout << "about to crash\n";
    int *none = nullptr;
    first = second;
    second = none;
    *second = *first;
}
