// The parts of exercise 3's check that are the same whatever the learner
// wrote: the cases it tries, how it names and draws them, its judges' words,
// and what the exercise's solution leaves of each case.  Compiled once,
// apart from the learner's file, so that an edit of the exercise compiles
// only what depends on it (3_replace.hpp).
#include "checks/3_replace/3_replace.hpp"

namespace check::replace {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../../../solutions/3_replace.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

std::vector<Case> scope()
{
    // Zero and a negative value among them: replace makes an int holding
    // whatever value is, and frees the old one whatever it holds.
    std::vector<Case> all{Case{}};
    for (const int old : {1, 2, 0, -1}) {
        for (const int value : {2, 1, 0, -1}) {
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

// Why call `c` left `seen` where the solution leaves p pointing to a new int
// holding value, the old one freed, and nothing else allocated: the mistake
// behind it, where a judge knows it, or done where none does.
Verdict judge(const Attempt &attempt, const Case &c, const State &seen)
{
    const std::string name = named(c);
    const std::string value = std::to_string(c.value);
    // Whatever replace does through a parameter that takes a temporary, p
    // stays: the parameter's type says so before anything else can.
    if (attempt.constreference) {
        return check::notdone(name + " cannot move p: its parameter is " + attempt.parameter,
                              "a reference to a const pointer, int *const &, names the caller's p itself, "
                              "but nothing may be stored into p through it (ahead: lessons/5-binding.md, "
                              "\"Three more parameters\")",
                              "take out the const: int *&ptr, as the exercise had it");
    }
    if (attempt.copy) {
        return check::notdone(name + " cannot move p: its parameter is " + attempt.parameter,
                              "replace got a copy of p: a parameter that is not a reference is a copy of "
                              "the caller's pointer, and storing into it leaves p as it was "
                              "(lessons/3-copy-or-address.md, \"A copy\")",
                              "take the caller's pointer by reference, as the exercise had it: int *&ptr");
    }
    if (seen.p == Leads::null) {
        return check::notdone("after " + name + ", p is null",
                              "the caller's p must point to a new int holding value, as the exercise made it "
                              "before your change (lessons/4-ownership.md, \"Freeing the old int\")",
                              "make the new int with new int(value), free the old one, and store the new "
                              "int's address into ptr");
    }
    if (seen.pfreed) {
        return check::notdone("after " + name + ", p points to an int that has been freed",
                              "replace freed the int p points to now: keep the new int, and free the one p "
                              "pointed to before (lessons/4-ownership.md, \"Freeing the old int\")",
                              "keep the new int's address in a variable of its own, delete ptr while it "
                              "still leads to the old int, and only then store the new address into ptr");
    }
    if (seen.p == Leads::other) {
        return check::notdone("after " + name + ", p points to an int that new did not make",
                              "the caller's next replace(p, ...) deletes the int p points to, and delete "
                              "frees only what new made (lessons/4-ownership.md, \"Freeing the old int\")",
                              "make the new int with new: new int(value)");
    }
    if (seen.p == Leads::old) {
        return check::notdone("after " + name + ", p still points to the int it pointed to before",
                              "make a new int holding value and point ptr to it, instead of keeping the old "
                              "one, even when it holds value already (lessons/4-ownership.md, \"Freeing the "
                              "old int\")",
                              "make the new int with new int(value) and keep its address in a variable of "
                              "its own, delete ptr, then store the new address into ptr");
    }
    if (seen.value != c.value) {
        return check::notdone("after " + name + ", p points to a new int, which does not hold " + value,
                              "the new int holds the value replace is given",
                              "make the new int with the value: new int(value)");
    }
    if (!seen.oldfreed) {
        return check::notdone(
            "after " + name + ", p points to a new int holding " + value +
                ", but the int it pointed to before is still allocated",
            "nothing points to the old int any more, so nothing can ever free it: free it while its address "
            "is still known (lessons/4-ownership.md, \"Freeing the old int\")",
            "keep the new int's address in a variable of its own, delete ptr while it still leads to the old "
            "int, and only then store the new address into ptr");
    }
    if (seen.extra != 0) {
        return check::notdone("after " + name + ", more blocks are allocated than before it",
                              "make one new int and free the old one, and leave nothing else allocated "
                              "(lessons/4-ownership.md, \"Freeing the old int\")",
                              "one new, of the new int, and one delete, of the old one");
    }
    return check::done();
}

Verdict checked(Announce calling, const Attempt &attempt)
{
    // The blocks of each case are left as they are: the process ends
    // with the check, and freeing what the learner's code left could
    // itself go wrong.
    for (const Case &c : scope()) {
        const State done = solved(c, calling);
        check::Call call;
        call.name = named(c);
        call.drawing = given(c);
        const State seen = attempt.after(c, &call, calling);
        if (seen != done) {
            Verdict verdict = judge(attempt, c, seen);
            if (verdict.done) {
                verdict = check::differs(difference(c, seen, done));
            }
            verdict.drawing = call.drawing + "|" + boxes(seen) + "|" + boxes(done);
            return verdict;
        }
    }
    return check::done();
}

} // namespace check::replace
