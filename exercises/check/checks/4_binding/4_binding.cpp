// The parts of exercise 4's check that are the same whatever the learner
// wrote: the cases it tries, how it names and draws them, its judges' words,
// and what the exercise's solution leaves of each case.  Compiled once,
// apart from the learner's file, so that an edit of the exercise compiles
// only what depends on it (4_binding.hpp).
#include "checks/4_binding/4_binding.hpp"

namespace check::binding {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../../../solutions/4_binding.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

// Counts the flags that are set. list needs the number before it starts, to know which entry is
// its last, and failing picks the singular or plural verb by it.
std::size_t count(const std::array<bool, 4> &chosen)
{
    std::size_t counted = 0;
    for (const bool one : chosen) {
        if (one) {
            ++counted;
        }
    }
    return counted;
}

// Joins the entries whose flag is set, in the array's order, with last before the final one and
// commas between the others: flags 0, 1 and 3 with " and " give "a, b and d". With no flag set the
// text is empty.
std::string list(const std::array<std::string_view, 4> &all, const std::array<bool, 4> &chosen,
                 std::string_view last)
{
    const std::size_t chosencount = count(chosen);
    std::size_t shown = 0;
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (chosen.at(i)) {
            // shown is the number of entries already written. The test for zero comes first, so
            // that a single entry, which is both first and last, gets no separator.
            text += shown == 0 ? "" : shown + 1 == chosencount ? last : ", ";
            text += all.at(i);
            ++shown;
        }
    }
    return text;
}

// Needs at least one flag set in fails, as the sentence has no subject otherwise. The refused
// candidates are named only as a continuation of the clause on best, so they go unmentioned where
// best itself is accepted.
std::string failing(const std::array<bool, 4> &fails, bool bestrefused,
                    const std::array<bool, 4> &candidatesrefused)
{
    std::string line = list(calls, fails, " and ");
    line += count(fails) == 1 ? " does not compile" : " do not compile";
    if (bestrefused) {
        line += ": the first parameter does not take best, a const int *";
        // Compared with an array of all false: with no candidate refused, "nor the second" would
        // have nothing after it.
        if (candidatesrefused != std::array<bool, 4>{}) {
            line += ", nor the second " + list(candidates, candidatesrefused, " or ");
        }
    }
    return line;
}

// The enumerators of Where double as positions in names, letters and the arrays of ints, so their
// order and the order of those arrays must change together. x, y and small fall within the three
// ints and null falls outside them.
std::size_t index(Where where)
{
    return static_cast<std::size_t>(where);
}

// Two pairs of ints and then sixteen make 18; each is tried with three places for best and eight
// candidates (p, q and an address, each to x or y, then null, then best itself), which is 24 calls
// a pair and 432 in all. The first difference ends the check, so this order decides which call a
// learner is told of.
std::vector<Case> scope()
{
    // The ints the check has always tried first (2 and 3, 3 and 2, then both
    // 2), then every other pair of -1, 0, 1 and 2: with best null, a
    // candidate's int of zero or below is still the largest so far.  small,
    // which only the five calls point to, holds 1.
    std::vector<std::array<int, 3>> allints{{2, 3, 1}, {3, 2, 1}};
    for (const int x : {2, 1, 0, -1}) {
        for (const int y : {2, 1, 0, -1}) {
            allints.push_back({x, y, 1});
        }
    }
    std::vector<Case> all;
    for (const std::array<int, 3> &ints : allints) {
        for (const Where best : {Where::null, Where::x, Where::y}) {
            for (const Given given : {Given::p, Given::q, Given::address}) {
                for (const Where candidate : {Where::x, Where::y}) {
                    all.push_back({best, given, candidate, ints});
                }
            }
            all.push_back({best, Given::null, Where::null, ints});
            // best given as its own candidate: whatever keepmax does, best is
            // where it was, unless it stores into best before reading the
            // candidate, which a candidate taken by reference then shows.
            all.push_back({best, Given::best, best, ints});
        }
    }
    return all;
}

// Writes the call and the state it starts from: best null, a null candidate and ints 2 and 3 give
// "keepmax(best, nullptr) with best = nullptr, x = 2, y = 3". p or q is described only where the
// call passes it. small is left out, as no case of scope leads to it.
std::string named(const Case &given)
{
    const auto code = [](Where where) {
        return where == Where::null ? std::string("nullptr") : "&" + std::string(names.at(index(where)));
    };
    std::string candidate = "nullptr";
    std::string with = "best = " + code(given.best);
    if (given.given == Given::p || given.given == Given::q) {
        candidate = given.given == Given::p ? "p" : "q";
        with += ", " + candidate + " = " + code(given.candidate);
    } else if (given.given == Given::address) {
        candidate = code(given.candidate);
    } else if (given.given == Given::best) {
        candidate = "best";
    }
    return "keepmax(best, " + candidate + ") with " + with + ", x = " + std::to_string(given.ints.at(0)) +
           ", y = " + std::to_string(given.ints.at(1));
}

// Draws one state as a line: best, then p or q if the call has one, then the ints flagged in
// shown. The parameter shown hides the function of that name in here.
std::string boxes(const Case &given, const State &state, const std::array<bool, 3> &shown)
{
    std::string line = "best:" + std::string(letters.at(index(state.best)));
    if (given.given == Given::p || given.given == Given::q) {
        line += given.given == Given::p ? " p:" : " q:";
        line += letters.at(index(state.candidate));
    }
    for (const Where place : {Where::x, Where::y, Where::small}) {
        if (shown.at(index(place))) {
            line += " " + std::string(names.at(index(place))) + "@" + std::string(letters.at(index(place))) +
                    ":" + std::to_string(state.ints.at(index(place)));
        }
    }
    return line;
}

// Flags the ints that the given places lead to. The same place may come twice, which sets its flag
// again, and null has no int, so the bounds test drops it before at would throw.
std::array<bool, 3> shown(std::initializer_list<Where> places)
{
    std::array<bool, 3> ints{};
    for (const Where place : places) {
        if (index(place) < ints.size()) {
            ints.at(index(place)) = true;
        }
    }
    return ints;
}

// The state before the call, in the same form as what a call leaves, so that boxes can draw both.
State start(const Case &given)
{
    return {given.best, given.candidate, given.ints};
}

std::string calldrawing(const Case &given)
{
    return "boxes|" + boxes(given, start(given), shown({given.best, given.candidate}));
}

// The three pictures, before, seen and done, share one set of ints: an int is drawn in all of them
// if best or the candidate leads to it in any. The boxes thus stay the same from picture to
// picture and only what moved differs.
std::string drawing(const Case &given, const State &seen, const State &done)
{
    const std::array<bool, 3> show =
        shown({given.best, given.candidate, seen.best, seen.candidate, done.best, done.candidate});
    return "boxes|" + boxes(given, start(given), show) + "|" + boxes(given, seen, show) + "|" +
           boxes(given, done, show);
}

// Also used for p and q, by difference. Null is handled first, since there is no int to name as
// the one pointed to.
std::string bestis(Where before, Where after)
{
    if (after == Where::null) {
        return after == before ? "is still null" : "is null";
    }
    return (after == before ? "still points to " : "points to ") + std::string(names.at(index(after)));
}

std::string said(const Step &step, Where after)
{
    return "after " + std::string(step.call) + ", " + step.with + ", best " + bestis(step.given.best, after);
}

// Looks at best alone, and explains the first step where it differs from the solution's. The
// step's own hint is the default; two mistakes that show in the first steps replace it with a
// closer one.
Verdict judge(const std::array<State, steps.size()> &after, const std::array<State, steps.size()> &done,
              bool byvalue)
{
    std::size_t wrong = 0;
    while (wrong < steps.size() && after.at(wrong).best == done.at(wrong).best) {
        ++wrong;
    }
    if (wrong == steps.size()) {
        return check::done();
    }
    const Step &step = steps.at(wrong);
    Verdict verdict = check::notdone(said(step, after.at(wrong).best), step.hint, step.more);
    // A copied parameter is tested before the reversed comparison below, which needs the second
    // call's result too: best staying on x in the first call and going to small in the second.
    if (wrong == 0 && byvalue && after.at(0).best == Where::x) {
        verdict.hint = "best's parameter is a copy of the caller's pointer: a parameter taken by value is a "
                       "box of its own, and moving it leaves the caller's best where it was "
                       "(lessons/3-copy-or-address.md, \"A copy\")";
        verdict.more = "take best by reference to the caller's pointer: const int *&best";
    } else if (wrong == 0 && after.at(0).best == Where::x && after.at(1).best == Where::small) {
        verdict.saw += "; " + said(steps.at(1), after.at(1).best);
        verdict.hint = "best went to the smaller int and stayed off the larger one: keepmax keeps the "
                       "larger, as the body the exercise gave did, and the exercise changes only the "
                       "parameters' types";
        verdict.more = "compare as the exercise had it: *candidate > *best";
    }
    return verdict;
}

// Recognises one mistake, moving best on an equal int. With x and y both 2, best at x and the
// candidate &y, the solution leaves best at x and a comparison with >= moves it to y. Answering
// done here means that this is not the mistake, not that the call was right.
Verdict judgeequal(const Case &given, const State &seen, const State &done)
{
    // The null tests must come before the ints are read: null's index lies outside the array, and
    // at would throw.
    const bool equal = given.best != Where::null && given.candidate != Where::null &&
                       given.best != given.candidate &&
                       given.ints.at(index(given.best)) == given.ints.at(index(given.candidate));
    if (!equal || seen.ints != done.ints || seen.candidate != done.candidate || done.best != given.best ||
        seen.best != given.candidate) {
        return check::done();
    }
    return check::notdone(
        "after " + named(given) + ", best points to " + std::string(names.at(index(seen.best))) +
            ", whose int equals " + std::string(names.at(index(given.best))) +
            "'s, where done it would still point to " + std::string(names.at(index(given.best))),
        "a candidate whose int is equal to best's leaves best where it is: only a larger "
        "int moves best, as the exercise says, and as the body it gave did",
        "keep the body as the exercise had it: best = candidate only when *candidate > "
        "*best, not when they are equal");
}

// got and would are filled in pairs, so both halves of the sentence list the same things in the
// same order. It is meant for states that differ; for equal ones both lists would be empty.
std::string difference(const Case &given, const State &seen, const State &done)
{
    std::vector<std::string> got;
    std::vector<std::string> would;
    const auto points = [](Where where) {
        return where == Where::null ? std::string("be null")
                                    : "point to " + std::string(names.at(index(where)));
    };
    if (seen.best != done.best) {
        got.push_back("best " + bestis(given.best, seen.best));
        would.push_back("best would " + points(done.best));
    }
    if (seen.candidate != done.candidate) {
        const std::string name = given.given == Given::p ? "p" : "q";
        got.push_back(name + " " + bestis(given.candidate, seen.candidate));
        would.push_back(name + " would " + points(done.candidate));
    }
    for (const Where place : {Where::x, Where::y, Where::small}) {
        const std::size_t i = index(place);
        if (seen.ints.at(i) != done.ints.at(i)) {
            got.push_back(std::string(names.at(i)) + " holds " + std::to_string(seen.ints.at(i)));
            would.push_back(std::string(names.at(i)) + " would hold " + std::to_string(done.ints.at(i)));
        }
    }
    const auto join = [](const std::vector<std::string> &parts) {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts.at(i);
        }
        return text;
    };
    return "after " + named(given) + ", " + join(got) + ", where done " + join(would);
}

// Fills in what to say if the call crashes, so it has to run before the call is announced and
// made. Hints are set only where exactly one pointer is null, which tells which test is lacking;
// with both or neither null, call.crash is left as it was.
void crashhints(Call &call, const Case &given)
{
    // keepmax(best, best) with best null has a null candidate too.
    const bool bestnull = given.best == Where::null;
    const bool candidatenull = given.given == Given::null || (given.given == Given::best && bestnull);
    if (bestnull && !candidatenull) {
        call.crash.hint =
            "best is null here, pointing to no int: there is no int of best's to compare with, and going "
            "through a null pointer crashes (lessons/3-copy-or-address.md, \"The pointer's address\")";
        call.crash.more = "look whether best is null before *best, as the exercise's body did";
    } else if (!bestnull && candidatenull) {
        call.crash.hint =
            "the candidate is null here, the address of no int: going through it crashes, and a null "
            "candidate changes nothing (lessons/3-copy-or-address.md, \"The pointer's address\")";
        call.crash.more = "look whether candidate is null before *candidate, as the exercise's body did";
    }
}

State solved(const Case &given)
{
    return after<int>(solution::keepmax, given);
}

// The five calls first, each judged with the others, as some mistakes show
// only in two of them together.
Verdict stepcalls(Announce calling, const Attempt &attempt)
{
    std::array<State, steps.size()> seen{};
    std::array<State, steps.size()> done{};
    std::array<std::size_t, steps.size()> numbers{}; // of each call, for a replay
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        done.at(i) = solved(step.given);
        check::Call call;
        call.name = step.call;
        call.drawing = calldrawing(step.given);
        crashhints(call, step.given);
        calling(call);
        numbers.at(i) = replay::current();
        seen.at(i) = attempt.after(step.given);
    }
    // Starts once all five results are in, because judge compares the first two with each other
    // even when the first is the one that failed.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (seen.at(i) != done.at(i)) {
            // The steps' judges know where best went wrong, with the ints
            // and the candidate as done leaves them.
            const bool bestonly =
                seen.at(i).ints == done.at(i).ints && seen.at(i).candidate == done.at(i).candidate;
            // As every earlier step matched in full, the first step where judge finds best wrong
            // is this same step i, so its words fit the drawing set below.
            Verdict verdict = bestonly ? judge(seen, done, attempt.bestcopy) : check::done();
            if (verdict.done) {
                verdict = check::differs(difference(steps.at(i).given, seen.at(i), done.at(i)));
            }
            // Set last, since differs may have replaced the whole verdict.
            verdict.drawing = drawing(steps.at(i).given, seen.at(i), done.at(i));
            // All five calls have run by now, so the failing one need not be the latest, and its
            // number has to be passed on. scopecalls returns right after the call that differs and
            // has no such step.
            replay::choose(numbers.at(i));
            return verdict;
        }
    }
    return check::done();
}

// Every other call of the check's, after the five.
Verdict scopecalls(Announce calling, const Attempt &attempt)
{
    for (const Case &given : scope()) {
        const State expected = solved(given);
        check::Call call;
        call.name = named(given);
        call.drawing = calldrawing(given);
        crashhints(call, given);
        calling(call);
        const State got = attempt.after(given);
        if (got != expected) {
            // The five calls matched before this runs, so the mistakes that judge knows are not
            // looked for again.
            Verdict verdict = judgeequal(given, got, expected);
            if (verdict.done) {
                verdict = check::differs(difference(given, got, expected));
            }
            verdict.drawing = drawing(given, got, expected);
            return verdict;
        }
    }
    return check::done();
}

// The wider scope is tried only once the five calls pass, so a learner hears first about the calls
// that have hints of their own.
Verdict checked(Announce calling, const Attempt &attempt)
{
    if (Verdict verdict = stepcalls(calling, attempt); !verdict.done) {
        return verdict;
    }
    return scopecalls(calling, attempt);
}

} // namespace check::binding
