// Exercise 5, attempted with the pointer taken by value: only the copy is
// set to null.
#include <memory>

std::unique_ptr<int> adopt(int *ptr)
{
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    return owner;
}
