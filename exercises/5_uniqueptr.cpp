// Exercise 5: hand a raw pointer's int over to a std::unique_ptr.
//
// The caller's int *p points to an int made with new, which p owns.
// auto owner = adopt(p); is to hand that very int, at its address, over to
// the std::unique_ptr<int> it returns, and leave p null, so that the int
// has one owner only.  With p null there is no int to hand over.  As it is,
// adopt hands over a copy of the int, at another address, and p keeps the
// first.
//
// Done when: after auto owner = adopt(p), owner owns the int p pointed to,
// holding what it held, zero or below too, and p is null, with nothing else
// allocated; and with p null, adopt(p) returns an empty
// std::unique_ptr<int>, p stays null, and nothing is allocated.

#include <memory>

std::unique_ptr<int> adopt(int *&ptr)
{
    return std::make_unique<int>(*ptr);
}
