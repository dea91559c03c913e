// The parts of exercise 1's check that are the same whatever the learner
// wrote: the arrangements it tries, how it names and draws them, and what
// the exercise's solution leaves of each.  Compiled once, apart from the
// learner's file, so that an edit of the exercise compiles only what
// depends on it (1_swap.hpp).
#include "1_swap.hpp"

namespace check::swap {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../solutions/1_swap.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

std::vector<State> scope()
{
    std::vector<State> all{asnamed};
    for (const int y : {2, 1, 0}) {
        for (const To p : {To::x, To::y}) {
            for (const To q : {To::x, To::y}) {
                if (State{p, q, 1, y} != asnamed) {
                    all.push_back({p, q, 1, y});
                }
            }
        }
    }
    return all;
}

std::string boxes(const State &state)
{
    return std::string("p:") + letter(state.p) + " q:" + letter(state.q) + " x@A:" + std::to_string(state.x) +
           " y@B:" + std::to_string(state.y);
}

std::string named(const State &before)
{
    if (before == asnamed) {
        return "swappointers(p, q)";
    }
    const auto code = [](To to) { return to == To::x ? "&x" : "&y"; };
    return std::string("swappointers(p, q) with p = ") + code(before.p) + ", q = " + code(before.q) +
           ", x = " + std::to_string(before.x) + ", y = " + std::to_string(before.y);
}

std::string difference(const State &before, const State &seen, const State &done)
{
    const auto holds = [](const State &state) {
        return std::string("p ") + letter(state.p) + " and q " + letter(state.q);
    };
    const auto values = [](const State &state) {
        return "x " + std::to_string(state.x) + " and y " + std::to_string(state.y);
    };
    const bool moved = seen.p != done.p || seen.q != done.q;
    return "after " + named(before) + ", " + (moved ? holds(seen) : values(seen)) + " hold, where done " +
           (moved ? holds(done) : values(done)) + " would";
}

State solved(const State &before)
{
    return after(solution::swappointers, before);
}

} // namespace check::swap
