// A std::unique_ptr copied into a vector: the compiler finds the copy inside
// the standard library's headers, in the template that this file
// instantiates, and names this file's line only as the one that led there.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

#include <memory>
#include <vector>

std::vector<std::unique_ptr<int>> adoptall(int *&ptr)
{
    std::vector<std::unique_ptr<int>> all;
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    all.push_back(owner); // a copy for the vector: an error
    return all;
}
