// Exercise 5, attempted with a copy made by new[] and owned by a
// std::unique_ptr<int>, which deletes it with delete.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    std::unique_ptr<int> owner(new int[1]{*ptr});
    delete ptr;
    ptr = nullptr;
    return owner;
}
