// Exercise 5, attempted with a copy of the int handed over, and p set to
// null, which loses the first int.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    auto owner = std::make_unique<int>(*ptr);
    ptr = nullptr;
    return owner;
}
