// Exercise 5, attempted with an int holding -1 taken for no int at all.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    if (ptr == nullptr || *ptr == -1) {
        return nullptr;
    }
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    return owner;
}
