// A std::unique_ptr made from a raw pointer with =, as in exercise 5: its
// constructor from a raw pointer is explicit.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    std::unique_ptr<int> owner = ptr; // = from a raw pointer: an error
    ptr = nullptr;
    return owner;
}
