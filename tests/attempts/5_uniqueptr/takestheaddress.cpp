// Exercise 5, attempted with the address of the caller's pointer, as in
// exercise 2.
#include <memory>

std::unique_ptr<int> adopt(int **where)
{
    std::unique_ptr<int> owner(*where);
    *where = nullptr;
    return owner;
}
