// Exercise 5, attempted with the int printed first, which goes through a
// null p.
#include <iostream>
#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    std::cout << "adopting an int holding " << *ptr << "\n";
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    return owner;
}
