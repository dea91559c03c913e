// Exercise 5, attempted with the int made by new[] and owned by a std::unique_ptr<int>.
#include <memory>

std::unique_ptr<int> makeint(int value)
{
    return std::unique_ptr<int>(new int[1]{value});
}
