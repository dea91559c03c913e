// Exercise 5, attempted with a std::unique_ptr to a static int.
#include <memory>

std::unique_ptr<int> makeint(int value)
{
    static int made = 0;
    made = value;
    return std::unique_ptr<int>(&made);
}
