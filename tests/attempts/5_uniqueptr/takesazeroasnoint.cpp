// Exercise 5, attempted with an int holding 0 taken for no int at all.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    if (ptr == nullptr || *ptr == 0) {
        return nullptr;
    }
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    return owner;
}
