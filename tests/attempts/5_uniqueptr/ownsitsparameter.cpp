// Exercise 5, attempted with a std::unique_ptr that owns the parameter for a while.
#include <memory>

std::unique_ptr<int> makeint(int value)
{
    std::unique_ptr<int> owner(&value);
    return std::make_unique<int>(*owner);
}
