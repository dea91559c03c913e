// Exercise 1, attempted with an exception for the learner to come back to.
#include <stdexcept>

void swappointers(int *&first, int *&second)
{
    if (first != second) {
        throw std::runtime_error("not written yet");
    }
}
