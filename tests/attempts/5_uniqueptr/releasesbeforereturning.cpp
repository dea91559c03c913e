// Exercise 5, attempted by giving a std::unique_ptr the int before p lets go
// of it, then taking release() for a way to hand it on: what adopt returns
// owns nothing, and the int is left with no owner.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    static_cast<void>(owner.release());
    return owner;
}
