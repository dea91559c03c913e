// Exercise 4, attempted with the candidate a reference to a const pointer,
// and best cleared before the candidate's int is read: in keepmax(best, best)
// the candidate is best itself, null by then.
#include <utility>

void keepmax(const int *&best, const int *const &candidate)
{
    if (candidate == nullptr) {
        return;
    }
    const int *const held = std::exchange(best, nullptr);
    best = held == nullptr || *candidate > *held ? candidate : held;
}
