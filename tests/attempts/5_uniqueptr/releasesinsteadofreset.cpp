// Exercise 5, attempted with release() taken for a delete: the int the
// std::unique_ptr was made with is let go of, and leaks.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    auto owner = std::make_unique<int>();
    static_cast<void>(owner.release());
    owner.reset(ptr);
    ptr = nullptr;
    return owner;
}
