// Exercise 5, attempted by returning a std::shared_ptr.
#include <memory>

std::shared_ptr<int> makeint(int value)
{
    return std::make_shared<int>(value);
}
