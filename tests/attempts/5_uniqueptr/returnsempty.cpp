// Exercise 5, attempted with p set to null and a std::unique_ptr that is
// never given the int.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    std::unique_ptr<int> owner;
    ptr = nullptr;
    return owner;
}
