// Exercise 5, attempted with the program ended from inside the function.
#include <cstdlib>
#include <memory>

std::unique_ptr<int> makeint(int value)
{
    if (value != 0) {
        std::exit(0);
    }
    return std::make_unique<int>(value);
}
