// What if the pointer owned its int?  Run it beside reseat:
//   g++ -std=c++17 examples/uniqueptr.cpp -o uniqueptr && ./uniqueptr
//
// newptr is a std::unique_ptr<int>, passed by reference as in reseat.
// Assigning a new int to it takes that int, then frees the one it held, and
// main's newptr frees the second int when main ends: nothing leaks.
#include <iostream>
#include <memory>
#include <utility>

int testfunc(std::unique_ptr<int> &newptr)
{
    auto other = std::make_unique<int>();
    std::cout << "\n inside fuct newptr is: " << static_cast<const void *>(newptr.get());
    newptr = std::move(other); // takes the second int and frees the first
    std::cout << "\n inside fuct newptr changed to: " << static_cast<const void *>(newptr.get());
    return 0;
}

int main()
{
    auto newptr = std::make_unique<int>();
    std::cout << "\n Before testfunc newptr is: " << static_cast<const void *>(newptr.get()) << std::endl;
    testfunc(newptr);
    std::cout << std::endl
              << "\n Return from testfunc newptr is: " << static_cast<const void *>(newptr.get());
    std::cout << std::endl;
}
