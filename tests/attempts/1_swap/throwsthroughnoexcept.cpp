// Exercise 1, attempted with a function that may not throw calling one that does.
#include <stdexcept>

void notyet()
{
    throw std::runtime_error("not written yet");
}

void swappointers(int *&first, int *&second) noexcept
{
    if (first != second) {
        notyet();
    }
}
