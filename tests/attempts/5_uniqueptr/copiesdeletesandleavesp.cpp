// Exercise 5, attempted with a copy of the int handed over, and the first
// int deleted, but p left holding the address where it was.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    auto owner = std::make_unique<int>(*ptr);
    delete ptr;
    return owner;
}
