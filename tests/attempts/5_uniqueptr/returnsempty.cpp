// Exercise 5, attempted by returning an empty std::unique_ptr.
#include <memory>

std::unique_ptr<int> makeint(int /*value*/)
{
    return nullptr;
}
