// Exercise 5: return the new int instead.
//
// makeint gives its caller a new int holding value by reseating the caller's
// pointer.  The caller has to remember to delete that int, and to free first
// whatever its pointer held before.  Return the int instead, owned by a
// std::unique_ptr<int>, which frees it by itself: makeint then takes the
// value alone, and the caller keeps the result wherever it likes.
//
// Done when: makeint(7) returns a std::unique_ptr<int> that owns a new int
// holding 7, and nothing else is left allocated.

#include <memory>

// std::make_unique names the type once, where std::unique_ptr<int>(new
// int(value)) names it twice, and leaves no new in the code, so there is
// no new to pair with an owner or a delete when reading it.  (In C++17 the
// two leak nothing either way.)  The caller writes auto p = makeint(7);
// and p frees the int when p goes away; p = makeint(8); takes the second
// int, then frees the first, which is what exercise 3 did by hand.
std::unique_ptr<int> makeint(int value)
{
    return std::make_unique<int>(value);
}
