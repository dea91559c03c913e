// Exercise 5, attempted with two std::unique_ptr owning the same int.
#include <memory>

std::unique_ptr<int> makeint(int value)
{
    int *const made = new int(value);
    const std::unique_ptr<int> first(made);
    return std::unique_ptr<int>(made);
}
