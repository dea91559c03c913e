// Exercise 5, attempted by making a raw int first and copying it.
#include <memory>

std::unique_ptr<int> makeint(int value)
{
    const int *const raw = new int(value);
    return std::make_unique<int>(*raw);
}
