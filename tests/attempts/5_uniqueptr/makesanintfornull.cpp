// Exercise 5, attempted with a new int handed back where p is null.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    if (ptr == nullptr) {
        return std::make_unique<int>(0);
    }
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    return owner;
}
