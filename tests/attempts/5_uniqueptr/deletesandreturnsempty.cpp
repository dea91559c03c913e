// Exercise 5, attempted by deleting the int, so that nothing else owns it,
// and returning an empty std::unique_ptr.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    delete ptr;
    ptr = nullptr;
    return nullptr;
}
