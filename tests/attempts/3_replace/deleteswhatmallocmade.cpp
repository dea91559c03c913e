// Exercise 3, attempted by making a scratch int with malloc and deleting it.
#include <cstdlib>

void replace(int *&ptr, int value)
{
    int *const made = static_cast<int *>(std::malloc(sizeof(int)));
    *made = value;
    delete ptr;
    ptr = new int(*made);
    delete made;
}
