// Exercise 5, solved in one expression: std::exchange stores null into ptr
// and yields the address it held.
#include <memory>
#include <utility>

std::unique_ptr<int> adopt(int *&ptr)
{
    return std::unique_ptr<int>(std::exchange(ptr, nullptr));
}
