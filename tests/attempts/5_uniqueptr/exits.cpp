// Exercise 5, attempted with the program ended where there is no int.
#include <cstdlib>
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    if (ptr == nullptr) {
        std::exit(1);
    }
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    return owner;
}
