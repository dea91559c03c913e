// A raw pointer passed where a std::unique_ptr is taken: the
// std::unique_ptr's constructor from it is explicit, so nothing makes one.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

#include <memory>

void keep(std::unique_ptr<int> owner);

void adopt(int *&ptr)
{
    keep(ptr); // a raw pointer for a std::unique_ptr: an error
    ptr = nullptr;
}
