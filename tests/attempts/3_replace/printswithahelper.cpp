// Exercise 3, done, printing with a helper of its own named as exercise 1's.
#include <iostream>

void show(const int *p)
{
    std::cout << "replacing " << *p << '\n';
}

void replace(int *&ptr, int value)
{
    show(ptr);
    delete ptr;
    ptr = new int(value);
}
