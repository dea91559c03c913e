// Exercise 3, attempted by freeing the old int with free.
#include <cstdlib>

void replace(int *&ptr, int value)
{
    std::free(ptr);
    ptr = new int(value);
}
