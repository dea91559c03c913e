// The check of exercise 3: replace(p, value) leaves p, its old int and the
// blocks allocated as the exercise's solution does, on every case of a small
// scope: first the call the exercise names (p pointing to a new int holding
// 1, replace(p, 2)), then p's int holding -1, 0, 1 or 2 and value -1, 0, 1
// or 2, the same as the old int's or not.  (The exercise gives p an int made
// with new: p is never null.)
#pragma once

#include "checks/params.hpp"
#include "child/heap.hpp"
#include "child/replay.hpp"
#include "shared/check.hpp"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace check::replace {

// A call: what p's int holds before it, and the value replace is given.
struct Case {
    int old = 1;
    int value = 2;
    bool operator==(const Case &other) const { return old == other.old && value == other.value; }
    bool operator!=(const Case &other) const { return !(*this == other); }
};

// The call the exercise names, then every other case.
std::vector<Case> scope();

// Where p leads after a call: to its old int, to a block the call made, to
// nowhere, or to something else (a static, say).
enum class Leads : unsigned char { old, made, null, other };

// What a call left, seen from outside: blocks by which one they are, not by
// their addresses.
struct State {
    Leads p = Leads::made;
    bool pfreed = false;   // whether the block p leads to has been freed
    int value = 0;         // what p's int holds, if it is still allocated
    bool oldfreed = true;  // whether the old int has been freed
    int oldvalue = 0;      // what the old int holds, if it is still allocated
    std::size_t extra = 0; // blocks the call made and left allocated, p's aside
    bool operator==(const State &other) const
    {
        return p == other.p && pfreed == other.pfreed && value == other.value && oldfreed == other.oldfreed &&
               oldvalue == other.oldvalue && extra == other.extra;
    }
    bool operator!=(const State &other) const { return !(*this == other); }
};

// The call as the checker names it: as the exercise writes it, and for any
// other case, with what p's int holds before it.
std::string named(const Case &c);

// Makes p point to a new int as `c` has it, calls `replace(p, value)`, and
// looks at what it left.  `calling` is told of the call just before it, if
// given.  Only the call itself is between the two counts of the blocks
// allocated, so that nothing of the check's own is counted as the call's.
template <typename Replace> State after(Replace replace, const Case &c, const Call *call, Announce calling)
{
    if (call != nullptr) {
        calling(*call);
    }
    // Where the call is replayed, p and the int are each on a page of their
    // own, and the int the call makes is B.
    int *phere = new int(c.old);
    replay::name(phere, "A");
    replay::layout(0, 0, 0, "B");
    int *&p = replay::box(phere, "p", "");
    const int *const old = p;
    const heap::Serial oldserial = heap::serial(p);
    const std::size_t before = heap::live();
    replay::watch();
    replace(p, c.value);
    replay::stop();
    const std::size_t left = heap::live();
    State state;
    state.oldfreed = !heap::islive(oldserial);
    if (!state.oldfreed) {
        heap::read(oldserial, &state.oldvalue, sizeof state.oldvalue);
    }
    const heap::Serial now = heap::serial(p);
    if (p == old) {
        state.p = Leads::old;
        state.pfreed = state.oldfreed;
    } else if (now > oldserial || (now == 0 && heap::freed(p))) {
        // A block freed is kept from reuse, so a freed block at p's address
        // that is not the old int's is one that the call made.
        state.p = Leads::made;
        state.pfreed = now == 0;
    } else {
        state.p = p == nullptr ? Leads::null : Leads::other;
    }
    if (!state.pfreed && (state.p == Leads::old || state.p == Leads::made)) {
        heap::read(state.p == Leads::old ? oldserial : now, &state.value, sizeof state.value);
    }
    // The blocks still allocated that the call made: as many more than
    // before as there are, and one for the old int if it was freed.
    const std::size_t made = left + (state.oldfreed ? 1 : 0);
    const std::size_t pmade = before + (state.p == Leads::made && !state.pfreed ? 1 : 0);
    state.extra = made > pmade ? made - pmade : 0;
    return state;
}

// The boxes of p and its ints (drawing.hpp): the old int is A, a new one B.
// A freed int's value cannot be read: it is drawn as "?".
std::string boxes(const State &state);

std::string given(const Case &c);

// What the parameter is, in words, where it takes a temporary pointer and so
// cannot be the caller's p itself, int *&.
template <typename Parameter> const char *notp()
{
    return constpointerreference<Parameter> ? "an int *const &, which names p but may not store into it"
                                            : "a copy of p, not a reference to it";
}

// What differs, in words, where no judge knows why.
std::string difference(const Case &c, const State &seen, const State &done);

// What the exercise's solution leaves of case `c`.
State solved(const Case &c, Announce calling);

// The learner's replace, as the check compiled apart from it (3_replace.cpp)
// needs it: its call on a case, and what its parameter is, where it cannot
// move p.
struct Attempt {
    State (*after)(const Case &c, const Call *call, Announce calling) = nullptr;
    bool constreference = false; // an int *const &
    bool copy = false;           // a copy, such as a plain int *
    const char *parameter = "";  // either, in words (notp())
};

// The check of `attempt`, compiled once (3_replace.cpp): every case of
// scope(), the call the exercise names first, against the solution.
Verdict checked(Announce calling, const Attempt &attempt);

template <auto replace> Verdict run(Announce calling)
{
    using Replace = decltype(replace);
    if constexpr (!std::is_invocable_v<Replace, int *&, int>) {
        return check::notdone("replace(p, 2), with p an int *, does not compile",
                              "replace takes the caller's pointer and the new value, as the exercise had it "
                              "(lessons/1-memory.md, \"One pointer, two names\")",
                              "void replace(int *&ptr, int value)");
    } else {
        using Parameter = parameter<replace, 0>;
        Attempt attempt;
        attempt.after = [](const Case &c, const Call *call, Announce announce) {
            return after(replace, c, call, announce);
        };
        attempt.constreference = constpointerreference<Parameter>;
        attempt.copy = !attempt.constreference && std::is_invocable_v<Replace, int *, int>;
        attempt.parameter = notp<Parameter>();
        return checked(calling, attempt);
    }
}

} // namespace check::replace

namespace check {

template <auto replace> Verdict replacecheck(Announce calling)
{
    return replace::run<replace>(calling);
}

} // namespace check
