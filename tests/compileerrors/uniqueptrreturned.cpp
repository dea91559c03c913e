// A raw pointer returned where a std::unique_ptr is, as in exercise 5: the
// std::unique_ptr's constructor from it is explicit, so nothing makes one.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    int *const held = ptr;
    ptr = nullptr;
    return held; // a raw pointer for a std::unique_ptr: an error
}
