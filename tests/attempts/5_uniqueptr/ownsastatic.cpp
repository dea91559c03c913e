// Exercise 5, attempted with a std::unique_ptr to a static int.
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    static int kept = 0;
    kept = *ptr;
    delete ptr;
    ptr = nullptr;
    return std::unique_ptr<int>(&kept);
}
