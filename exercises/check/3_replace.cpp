// The parts of exercise 3's check that are the same whatever the learner
// wrote: the cases it tries, how it names and draws them, its judges' words,
// and what the exercise's solution leaves of each case.  Compiled once,
// apart from the learner's file, so that an edit of the exercise compiles
// only what depends on it (3_replace.hpp).
#include "3_replace.hpp"

namespace check::replace {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../solutions/3_replace.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

std::vector<Case> scope()
{
    std::vector<Case> all{Case{}};
    for (const int old : {1, 2, 0}) {
        for (const int value : {2, 1, 0}) {
            if (Case{old, value} != Case{}) {
                all.push_back({old, value});
            }
        }
    }
    return all;
}

std::string named(const Case &c)
{
    if (c == Case{}) {
        return "replace(p, 2)";
    }
    return "replace(p, " + std::to_string(c.value) + ") with p's int holding " + std::to_string(c.old);
}

std::string boxes(const State &state)
{
    std::string target = "?";
    if (state.p == Leads::old) {
        target = "A";
    } else if (state.p == Leads::made) {
        target = "B";
    } else if (state.p == Leads::null) {
        target = "null";
    }
    std::string text = "p:" + target;
    if (state.oldfreed) {
        text += " @A:?+freed";
    } else {
        text += " @A:" + std::to_string(state.oldvalue) + (state.p == Leads::old ? "" : "+lost");
    }
    if (state.p == Leads::made) {
        text += state.pfreed ? " @B:?+freed" : " @B:" + std::to_string(state.value) + "+new";
    }
    return text;
}

std::string given(const Case &c)
{
    return "boxes|p:A @A:" + std::to_string(c.old);
}

std::string difference(const Case &c, const State &seen, const State &done)
{
    return "after " + named(c) + ", p and its ints are left as " + boxes(seen) + ", where done leaves " +
           boxes(done);
}

State solved(const Case &c, Announce calling)
{
    return after(solution::replace, c, nullptr, calling);
}

} // namespace check::replace
