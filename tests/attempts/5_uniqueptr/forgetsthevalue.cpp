// Exercise 5, attempted by making the int without the value.
#include <memory>

std::unique_ptr<int> makeint(int /*value*/)
{
    return std::make_unique<int>();
}
