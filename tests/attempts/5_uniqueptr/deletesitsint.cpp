// Exercise 5, attempted with the int deleted by hand as well.
#include <memory>

std::unique_ptr<int> makeint(int value)
{
    std::unique_ptr<int> made = std::make_unique<int>(value);
    delete made.get();
    return made;
}
