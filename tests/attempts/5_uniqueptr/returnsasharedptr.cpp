// Exercise 5, attempted by returning a std::shared_ptr.
#include <memory>

std::shared_ptr<int> adopt(int *&ptr)
{
    std::shared_ptr<int> owner(ptr);
    ptr = nullptr;
    return owner;
}
