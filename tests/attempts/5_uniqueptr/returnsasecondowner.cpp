// Exercise 5, attempted with a second std::unique_ptr made from the first's
// address: the first frees the int as it goes away, at the end of adopt.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    return std::unique_ptr<int>(owner.get());
}
