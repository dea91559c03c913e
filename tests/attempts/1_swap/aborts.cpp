// Exercise 1, attempted with the program aborted from inside the function.
#include <cstdlib>

void swappointers(int *&first, int *&second)
{
    if (first != second) {
        std::abort();
    }
}
