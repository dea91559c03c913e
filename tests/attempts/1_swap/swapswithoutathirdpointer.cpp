// Exercise 1, attempted by swapping the two addresses without a third
// pointer, through exclusive or: given one pointer twice, swappointers(p, p),
// the first step clears it, and the others keep it null.
#include <cstdint>

void swappointers(int *&first, int *&second)
{
    // An address taken as a number and back is the trick tried here.
    // NOLINTBEGIN(*-reinterpret-cast, performance-no-int-to-ptr)
    const auto bits = [](const int *address) { return reinterpret_cast<std::uintptr_t>(address); };
    const auto pointer = [](std::uintptr_t number) { return reinterpret_cast<int *>(number); };
    // NOLINTEND(*-reinterpret-cast, performance-no-int-to-ptr)
    first = pointer(bits(first) ^ bits(second));
    second = pointer(bits(first) ^ bits(second));
    first = pointer(bits(first) ^ bits(second));
}
