// A std::unique_ptr copied, as in exercise 5.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    std::unique_ptr<int> owner(ptr);
    std::unique_ptr<int> copy = owner; // a second owner: an error
    ptr = nullptr;
    return copy;
}
