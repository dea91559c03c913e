// Exercise 5, attempted with the int deleted by hand as well, once owner
// has it.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    std::unique_ptr<int> owner(ptr);
    delete ptr;
    ptr = nullptr;
    return owner;
}
