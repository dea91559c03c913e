// Exercise 5, attempted with a reference to a const pointer, which names p
// but may not set it to null.
#include <memory>

std::unique_ptr<int> adopt(int *const &ptr)
{
    return std::unique_ptr<int>(ptr);
}
