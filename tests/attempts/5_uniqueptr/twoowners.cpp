// Exercise 5, attempted by moving the raw pointer, which copies it and
// leaves p as it was: the int has two owners.
#include <memory>
#include <utility>

std::unique_ptr<int> adopt(int *&ptr)
{
    // The move is the mistake: on a raw pointer it does nothing.
    return std::unique_ptr<int>(std::move(ptr)); // NOLINT(performance-move-const-arg)
}
