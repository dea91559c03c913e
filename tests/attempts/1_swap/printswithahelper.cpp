// Exercise 1, done, printing with a helper of its own named as exercise 3's.
#include <iostream>

void show(const int *p)
{
    std::cout << "swapping the pointer to " << *p << '\n';
}

void swappointers(int *&first, int *&second)
{
    show(first);
    int *const held = first;
    first = second;
    second = held;
}
