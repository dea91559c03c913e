// The parts of exercise 5's check that are the same whatever the learner
// wrote: the cases it tries, how it names and draws them, its judges' words,
// and what the exercise's solution leaves of each case.  Compiled once,
// apart from the learner's file, so that an edit of the exercise compiles
// only what depends on it (5_uniqueptr.hpp).
#include "checks/5_uniqueptr/5_uniqueptr.hpp"

#include "child/replay.hpp"

#include <memory>

namespace check::uniqueptr {

// The solution, in a namespace of its own, after the one standard header it
// includes, which could not be included for the first time inside one.
namespace solution {
#include "../../../solutions/5_uniqueptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

// The order matters to checked: it takes its judge by index, so the first case must be the plain
// call the judges of adopt's mistakes know, and the second the null one. The last two, ints
// holding 0 and -1, have no judge and get the words of difference. Each case is whether p is null,
// then the int's value, which goes unused where p is null.
std::vector<Case> scope()
{
    return {{false, 7}, {true, 0}, {false, 0}, {false, -1}};
}

// One state of a drawing, after a call. A handover of 7 gives "p:null owner:A @A:7"; with p and
// owner both null and the int still allocated, it gives "p:null owner:null @A:7+lost".
std::string boxes(const Seen &seen)
{
    std::string line = "p:" + std::string(seen.p) + " owner:" + std::string(seen.owner);
    if (seen.null) {
        // p was null: there is no A.
    } else if (!seen.oldkept) {
        // A freed int has no value that may be read, so a question mark stands in its place, and
        // oldvalue is not used.
        line += " @A:?+freed";
    } else {
        // Nothing leads to A any more: nothing can ever free it.
        const bool lost = seen.p != "A" && seen.owner != "A";
        line += " @A:" + std::to_string(seen.oldvalue) + (lost ? "+lost" : "");
    }
    // B is drawn only when owner holds it. Whether it is still allocated decides between its value
    // and the freed mark, as for A above.
    if (seen.owner == "B" && seen.madekept) {
        line += " @B:" + std::to_string(seen.madevalue) + "+new";
    } else if (seen.owner == "B") {
        line += " @B:?+freed";
    }
    return line;
}

// The state before the call, so there is no owner yet: "p:A @A:7" for the first case, "p:null" for
// the second.
std::string boxes(const Case &given)
{
    return given.null ? "p:null" : "p:A @A:" + std::to_string(given.value);
}

// Three states parted by bars, in a fixed order: before the call, what it left, and what the
// solution leaves. observe announces a call with the first of them alone, since the others are not
// known by then.
std::string drawing(const Case &given, const Seen &seen, const Seen &done)
{
    return "boxes|" + boxes(given) + "|" + boxes(seen) + "|" + boxes(done);
}

// The longer names end in a comma because the sentence they are put in goes on after them.
// difference takes that comma off, as it adds one of its own, so a new wording here must keep to
// the same form.
std::string named(const Case &given)
{
    if (given.null) {
        return "adopt(p), with p null,";
    }
    // 7 is the value of the first case in scope, the call as the exercise writes it, so it needs
    // no further words. If that value changes there, it must change here too.
    return given.value == 7
               ? "adopt(p)"
               : "adopt(p), with p pointing to an int holding " + std::to_string(given.value) + ",";
}

// Words for the int p pointed to, in two moods: `would` is false for what the call left and true
// for what the solution leaves. A freed int is tested first, as it has no value to tell.
std::string oldint(const Seen &state, bool would)
{
    if (!state.oldkept) {
        return would ? "would be freed" : "is freed";
    }
    return (would ? "would hold " : "holds ") + std::to_string(state.oldvalue);
}

std::string blocksleft(const Seen &state, bool would)
{
    // Both counts become signed before the subtraction, so a call that leaves fewer blocks gives a
    // negative number instead of wrapping round. With 5 before and 7 after, the text starts "2
    // blocks".
    const long more = static_cast<long>(state.after) - static_cast<long>(state.before);
    return std::to_string(more) + " block" + (more == 1 || more == -1 ? "" : "s") +
           (would ? " would be" : " are") + " allocated more than before the call";
}

// Gives "a", "a and b" or "a, b and c", and an empty text for no parts.
std::string joined(const std::vector<std::string> &parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The first part is tested for before the last, so a single part, which is both, gets no
        // "and" in front of it.
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts.at(i);
    }
    return text;
}

// Builds two lists side by side, what the call left and what the solution would leave, by adding
// to both at once. Each difference must give its words for both, or the two halves of the sentence
// would no longer match.
std::string difference(const Case &given, const Seen &seen, const Seen &done)
{
    Differing differing;
    // Whether the new int is still allocated counts only where owner points to it. The same letter
    // B on both sides can still differ, when one of the two was freed.
    if (seen.owner != done.owner || (seen.owner == "B" && seen.madekept != done.madekept)) {
        differing.add("owner " + ownerholds(seen.owner, false) +
                          (seen.owner == "B" && !seen.madekept ? ", freed" : ""),
                      "owner " + ownerholds(done.owner, true));
    }
    if (seen.p != done.p) {
        differing.add("p " + pointsto(seen.p, false), "p " + pointsto(done.p, true));
    }
    // With p null there was no int to compare. The values are compared only where the int is still
    // allocated, since a freed one has none.
    if (!given.null && (seen.oldkept != done.oldkept || (seen.oldkept && seen.oldvalue != done.oldvalue))) {
        differing.add("the int p pointed to " + oldint(seen, false),
                      "the int p pointed to " + oldint(done, true));
    }
    // Both sides need a live new int here: a new int that only one side has, or that was freed,
    // shows in owner's words above.
    if (seen.madekept && done.madekept && seen.madevalue != done.madevalue) {
        differing.add("the new int holds " + std::to_string(seen.madevalue),
                      "the new int would hold " + std::to_string(done.madevalue));
    }
    // Nothing above told the two apart, so the block counts are what is left to report. This also
    // keeps both lists from being empty, which would leave the sentence without its ends.
    if (differing.got.empty()) {
        differing.add(blocksleft(seen, false), blocksleft(done, true));
    }
    std::string call = "auto owner = " + named(given);
    if (call.back() == ',') {
        call.pop_back();
    }
    return "after " + call + ", " + joined(differing.got) + ", where done " + joined(differing.would);
}

// For an owner left empty in the first case, where p was not null. The freed int is tested first,
// because the words of the later verdicts are about an int still allocated.
Verdict judgeempty(const Seen &seen)
{
    if (!seen.oldkept) {
        return check::notdone(
            seen.p == "null" ? "adopt(p) freed the int p pointed to, and returned an empty "
                               "std::unique_ptr<int>"
                             : "adopt(p) freed the int p pointed to, returned an empty "
                               "std::unique_ptr<int>, and left p holding the freed int's address",
            "adopt hands the int over, alive, to the std::unique_ptr<int> it returns: the int changes owner, "
            "and nothing frees it (lessons/6-signature.md, \"std::unique_ptr\")",
            "free nothing in adopt, neither with delete nor with a std::unique_ptr<int> that goes away "
            "within it; make the std::unique_ptr<int> that adopt returns from the address ptr holds, then "
            "set ptr to null");
    }
    // The int is still allocated here, but neither p nor owner holds its address: the leak that
    // boxes draws as lost.
    if (seen.p == "null") {
        return check::notdone("adopt(p) returned an empty std::unique_ptr<int> and set p to null: nothing "
                              "points to the int p pointed to any more, so nothing can ever free it",
                              "the std::unique_ptr<int> that adopt returns is to own the int p pointed to: "
                              "the int changes owner, from p to it, and is never left without one "
                              "(lessons/6-signature.md, \"std::unique_ptr\")",
                              "make the std::unique_ptr<int> that adopt returns from the address ptr holds, "
                              "before ptr is set to null, and let nothing take the int from it before it is "
                              "returned");
    }
    return check::notdone("adopt(p) returned an empty std::unique_ptr<int>, with p not null",
                          "the std::unique_ptr<int> that adopt returns is to own the int p points to "
                          "(lessons/6-signature.md, \"std::unique_ptr\")",
                          "make the std::unique_ptr<int> from the address ptr holds, then set ptr to null");
}

// judge comes here only after it has ruled out a new int that was freed within the call, so
// owner's int is alive in all these verdicts. What became of the old int, and then of p, chooses
// between them.
Verdict judgecopy(const Seen &seen)
{
    const char *const more = "make no new int: give the std::unique_ptr<int> the address ptr holds, "
                             "then set ptr to null";
    if (!seen.oldkept) {
        return check::notdone(
            seen.p == "null" ? "after auto owner = adopt(p), owner owns a new int, at another "
                               "address, and the int p pointed to has been freed"
                             : "after auto owner = adopt(p), owner owns a new int, at another "
                               "address, the int p pointed to has been freed, and p still holds "
                               "the address where that int was",
            "adopt hands over the int p points to, the very one, at its address: a new int made and the "
            "old one freed give a copy (lessons/6-signature.md, \"std::unique_ptr\")",
            more);
    }
    if (seen.p == "null") {
        return check::notdone("after auto owner = adopt(p), owner owns a new int, at another address, and "
                              "p is null: the int p pointed to is still allocated, and nothing points "
                              "to it any more, so nothing can ever free it",
                              "adopt is to hand over the int p points to, the very one, at its address, and "
                              "makes no copy (lessons/6-signature.md, \"std::unique_ptr\")",
                              more);
    }
    if (seen.p == "A") {
        return check::notdone("after auto owner = adopt(p), owner owns a new int, at another address, and "
                              "p still points to the int it pointed to: two ints, where there was one",
                              "adopt is to hand over the int p points to, the very one, at its address, and "
                              "then p owns nothing (lessons/6-signature.md, \"std::unique_ptr\")",
                              more);
    }
    // Here p is neither null nor at its old int. It may point to the new one, as when adopt stores
    // the new address into its parameter.
    return check::notdone("after auto owner = adopt(p), owner owns a new int, at another address, not "
                          "the int p pointed to",
                          "adopt is to hand over the int p points to, the very one, at its address, and "
                          "makes no int (lessons/6-signature.md, \"std::unique_ptr\")",
                          more);
}

// Looks for the mistake behind a first case that differs from the solution's. The order of the
// tests carries meaning: each verdict's words rely on the earlier ones having been ruled out. Done
// means that no mistake was recognised, not that the call was right.
Verdict judge(const Seen &seen, Parameter parameter)
{
    // Whatever adopt does, p stays where it was when the parameter may not
    // store into it: its type says so before anything else can.
    if (parameter == Parameter::copy) {
        return check::notdone("after auto owner = adopt(p), p is not null, and adopt cannot null it: its "
                              "parameter is a copy of p, not a reference to it",
                              "a parameter that is not a reference is a copy of the caller's pointer: adopt "
                              "can set its copy to null, but not p "
                              "(lessons/3-copy-or-address.md, \"A copy\")",
                              "take the caller's pointer by reference, as the exercise has it: int *&ptr");
    }
    if (parameter == Parameter::constreference) {
        return check::notdone("after auto owner = adopt(p), p is not null, and adopt cannot null it: its "
                              "parameter, an int *const &, names p itself, but as a const pointer, which "
                              "nothing may be stored into",
                              "a reference to a const pointer reads the caller's pointer but may not change "
                              "it, and adopt is to leave p null (lessons/5-binding.md, \"Three more "
                              "parameters\")",
                              "take out the const, as the exercise has it: int *&ptr");
    }
    if (parameter == Parameter::other) {
        return check::notdone(
            "after auto owner = adopt(p), p is not null, and adopt cannot null it: its "
            "parameter takes a temporary int * as well, so it is no reference to p that "
            "may be stored into",
            "adopt is to leave p null, so its parameter must be a reference to the caller's pointer that may "
            "change it (lessons/5-binding.md, \"What binds to an int *&\")",
            "take the caller's pointer by reference, as the exercise has it: int *&ptr");
    }
    if (seen.owner == "null") {
        return judgeempty(seen);
    }
    // observe gives this letter to an address that is not null, not the old int's, and not that of
    // a block new made during the call.
    if (seen.owner == "?") {
        return check::notdone(
            "after auto owner = adopt(p), owner holds the address of an int that new "
            "did not make",
            "a std::unique_ptr deletes its int when it goes away, so it may own only an int made with new, "
            "such as the one p points to (lessons/6-signature.md, \"std::unique_ptr\")",
            "give the std::unique_ptr<int> the address ptr holds, then set ptr to null");
    }
    if ((seen.owner == "A" && !seen.oldkept) || (seen.owner == "B" && !seen.madekept)) {
        // A delete, or another std::unique_ptr that owned the int and went
        // away within adopt: either frees it, and the check cannot tell
        // which.
        return check::notdone(
            seen.owner == "A" ? "after auto owner = adopt(p), owner holds the address of the int p pointed "
                                "to, and that int was freed within the call"
                              : "after auto owner = adopt(p), owner holds the address of a new int, and that "
                                "int was freed within the call",
            "the std::unique_ptr<int> is to own the int alive: it frees the int itself, once, when it goes "
            "away, and nothing in adopt may free it first, neither a delete nor another std::unique_ptr "
            "that owned it and went away (lessons/6-signature.md, \"std::unique_ptr\")",
            "free nothing in adopt: no delete, and no second std::unique_ptr<int> owning the int, which "
            "frees it as it goes away at the end of adopt; make one std::unique_ptr<int>, from the address "
            "ptr holds, and return that one");
    }
    // This has to follow the test for freed ints, since judgecopy says that owner owns its new
    // int, which would be untrue of a freed one.
    if (seen.owner == "B") {
        return judgecopy(seen);
    }
    if (seen.p == "A") {
        return check::notdone(
            "after auto owner = adopt(p), owner owns the int p points to, and p still "
            "points to it: the int has two owners",
            "owner deletes the int when it goes away; p, still owning it, would then lead to a freed int, "
            "which the caller would delete again: an int has one owner only, and the pointer that hands it "
            "over is left null (lessons/6-signature.md, \"std::unique_ptr\")",
            "the caller's pointer holds the same address until something stores null "
            "into it: set ptr to null once owner has the int");
    }
    if (seen.p != "null") {
        return check::notdone("after auto owner = adopt(p), owner owns the int p pointed to, and p "
                              "points somewhere else, not null",
                              "once the int has changed owner, p owns nothing, and says so by being null "
                              "(lessons/6-signature.md, \"std::unique_ptr\")",
                              "set ptr to null once owner has the int");
    }
    // By now owner holds the old int alive and p is null. The int itself is in both counts, so a
    // plain handover leaves them equal, and a difference comes from some other block.
    if (seen.after != seen.before) {
        return check::notdone("after auto owner = adopt(p), owner owns the int p pointed to and p is "
                              "null, but more blocks are allocated than before the call",
                              "handing an int over makes nothing: a block made and let go of, with nothing "
                              "left to free it, leaks (lessons/6-signature.md, \"std::unique_ptr\")",
                              "make no new int at all (release() lets go of an int without deleting it; "
                              "reset() deletes it)");
    }
    // An adopt that hands the int over but changes its value from 7 to 8 gets here. checked then
    // falls back on difference, which names the two values.
    return check::done();
}

// owner is looked at first, so where both owner and p ended up not null, the words are about
// owner.
Verdict judgenull(const Seen &seen)
{
    return check::notdone(
        seen.owner != "null" ? "after auto owner = adopt(p), with p null, owner holds the address of an int"
                             : "after auto owner = adopt(p), with p null, p is no longer null",
        "with p null there is no int to hand over: owner is left empty, as a std::unique_ptr<int> given a "
        "null pointer is, and p stays null (lessons/6-signature.md, \"std::unique_ptr\")",
        "with ptr null, make no int and store nothing into ptr");
}

// Makes one case, calls adopt on it and records what is left as letters, not addresses. The
// learner's run and the solution's each have an int of their own at its own address, so only
// letters can be compared between them. A null `calling` makes the run silent.
Seen observe(Adopt adopt, const Case &given, Announce calling)
{
    Seen seen;
    seen.null = given.null;
    std::unique_ptr<int> owner;
    if (calling != nullptr) {
        check::Call call;
        call.name = named(given);
        call.drawing = "boxes|" + boxes(given);
        if (given.null) {
            call.crash.hint =
                "with p null there is no int, yet adopt went through p to read one: handing the "
                "int over needs only the address p holds, and a null one hands over nothing "
                "(lessons/6-signature.md, \"std::unique_ptr\")";
            call.crash.more = "read nothing through ptr: neither *ptr nor anything that reads the int";
        }
        // The call is announced before it is made, so that its name, drawing and hint are already
        // given if adopt crashes and never returns.
        calling(call);
    }
    // The int is the learner's to hand over, and to free: not the check's
    // own.  Where the call is replayed, p, the int and owner are each on a
    // page of their own, and owner is made there by the call itself.
    int *phere = given.null ? nullptr : new int(given.value);
    replay::name(phere, "A");
    replay::layout(0, 0, 0, "B");
    int *&p = replay::box(phere, "p", "");
    // Kept from before the call because adopt may store into p. It is only compared with other
    // pointers and never read through, as its int may be freed by then.
    const int *const old = p;
    // Taken while the int is sure to be allocated. After the call the int is asked for by this
    // number, which does not depend on where p points by then.
    const heap::Serial oldserial = given.null ? 0 : heap::serial(p);
    // Room of the size of a std::unique_ptr<int>, with no object in it yet: the placement new
    // below makes one there, straight from what adopt returns. Where no room is given, the pointer
    // is null and that step is skipped.
    void *const ownerat = replay::placeunset(sizeof owner, "owner", replay::Kind::pointer);
    // Counted once the case's int exists and the announcement's strings are gone, so neither
    // shifts the difference between the two counts.
    seen.before = heap::live();
    replay::watch();
    if (ownerat != nullptr) {
        ::new (ownerat) std::unique_ptr<int>(adopt(p));
        replay::stop();
    }
    // owner is still empty here, so taking over what adopt returns deletes nothing.
    owner = adopt(p);
    seen.after = heap::live();
    const int *const owned = owner.get();
    const heap::Serial ownedserial = heap::serial(owned);
    // B: a block that new made in the call, still allocated or freed since.
    const bool made = owned != nullptr && owned != old && (ownedserial != 0 || heap::freed(owned));
    // Null is tested before the old address because in the null case `old` is null too: the other
    // way round, a null p would be named A. An address that fits none of the tests keeps the
    // question mark.
    const auto letter = [old, owned, made](const int *pointer) {
        std::string_view name = "?";
        if (pointer == nullptr) {
            name = "null";
        } else if (pointer == old) {
            name = "A";
        } else if (pointer == owned && made) {
            name = "B";
        }
        return name;
    };
    seen.p = letter(p);
    seen.owner = letter(owned);
    int value = 0;
    // In the null case nothing is read and the value stays 0. Otherwise the int is read by its
    // number and not through p, which may be null or point elsewhere.
    seen.oldkept = !given.null && heap::read(oldserial, &value, sizeof value);
    seen.oldvalue = value;
    // Set back to 0 so that the old int's value does not pass for the new int's where there is no
    // new int to read.
    value = 0;
    seen.madekept = made && heap::read(ownedserial, &value, sizeof value);
    seen.madevalue = value;
    if (made && seen.madekept && calling != nullptr) {
        // Deleting B, as owner would, tells whether new[] made it instead.
        // (p may point to it too: the check reads nothing through p again.)
        check::Call call;
        call.name = "the std::unique_ptr<int> that adopt(p) returned, deleting its int,";
        call.drawing = "boxes|" + boxes(seen);
        calling(call);
        // The states in `seen` were recorded before this, so deleting the int does not change what
        // is reported. The call was announced just above, so that a failure in the delete is told
        // as the delete's and not as adopt's.
        owner.reset();
    } else {
        // A is p's, unless p let go of it, and a freed int or one new did
        // not make must not be deleted: nothing is, as the process ends
        // with the check.
        static_cast<void>(owner.release());
    }
    return seen;
}

// The solution goes through the same steps as the learner's function, so the two results differ
// only by what adopt itself did. It runs silently, and its owner lets go of the int instead of
// deleting it.
Seen solved(const Case &given)
{
    return observe([](int *&p) { return solution::adopt(p); }, given, nullptr);
}

// Stops at the first case whose result differs from the solution's, so a verdict tells of one call
// only, and the cases after it are not tried.
Verdict checked(Announce calling, const Attempt &attempt)
{
    const std::vector<Case> all = scope();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case &given = all.at(i);
        const Seen done = solved(given);
        const Seen seen = observe(attempt.adopt, given, calling);
        if (seen != done) {
            // The judges know the mistakes behind the calls the exercise
            // names; on any other, the checker says what it saw.
            Verdict verdict = check::done();
            if (i == 0) {
                verdict = judge(seen, attempt.parameter);
            } else if (i == 1) {
                verdict = judgenull(seen);
            }
            // A verdict still done here means that no judge recognised the difference, or that the
            // case has none, as the third and fourth do not. The results do differ, so it must not
            // be returned as it is: the plain description replaces it.
            if (verdict.done) {
                verdict = check::differs(difference(given, seen, done));
            }
            // Set last, after the verdict may have been replaced, so that each kind of verdict
            // carries the drawing.
            verdict.drawing = drawing(given, seen, done);
            return verdict;
        }
    }
    return check::done();
}

} // namespace check::uniqueptr
