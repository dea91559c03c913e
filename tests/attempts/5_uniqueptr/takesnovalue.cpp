// Exercise 5, attempted without the value.
#include <memory>

std::unique_ptr<int> makeint()
{
    return std::make_unique<int>(7);
}
