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

// owner is made from the address ptr holds, so it owns the very int, at its
// address: nothing is copied, and no int is made.  Then ptr is set to null,
// so the caller's p no longer leads to the int, and owner alone will delete
// it, once, when it goes away.  The int always has an owner: first p, then
// owner, whose constructor cannot throw.  Nothing reads *ptr, so a null p
// is no harm: a std::unique_ptr<int> made from a null pointer owns nothing.
// (std::exchange(ptr, nullptr), from <utility>, does both steps in one: it
// stores null into ptr, and yields the address ptr held.)
std::unique_ptr<int> adopt(int *&ptr)
{
    std::unique_ptr<int> owner(ptr);
    ptr = nullptr;
    return owner;
}
