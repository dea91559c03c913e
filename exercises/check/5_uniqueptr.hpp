// The check of exercise 5: auto owner = adopt(p) leaves owner, p and the
// blocks as the exercise's solution does, on every case the exercise allows:
// first the calls it names, p pointing to an int made with new, holding 7,
// and p null, then p pointing to an int holding 0.  What is compared is what
// owner owns (the int p pointed to, a new int, nothing, or another address),
// where p points, which ints are freed and what the others hold, and how many
// blocks more than before are left allocated.
#pragma once

#include "check.hpp"
#include "heap.hpp"
#include "params.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace check::uniqueptr {

namespace solution {
#include "../solutions/5_uniqueptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

// A case: p pointing to an int made with new, holding `value`, or p null.
struct Case {
    bool null = false;
    int value = 7;
};

// The calls the exercise names, then the int holding 0.
inline std::vector<Case> scope()
{
    return {{false, 7}, {true, 0}, {false, 0}};
}

// What auto owner = adopt(p) left, seen from outside.  The int p pointed to
// is A; a block that owner holds and that the call made is B.  A letter is
// "null" for a null pointer, and "?" for an address that is neither.
struct Seen {
    bool null = false;            // whether p was null before the call, so that there is no A
    std::string_view p = "?";     // where p points after the call
    std::string_view owner = "?"; // what owner holds
    bool oldkept = false;         // whether A is still allocated
    int oldvalue = 0;             // what A holds, if it is
    bool madekept = false;        // whether B, if owner holds it, is still allocated
    int madevalue = 0;            // what B holds, if it is
    std::size_t before = 0;       // blocks allocated before the call
    std::size_t after = 0;        // and after it

    // Blocks compare by which one they are, and what is freed by nothing
    // it holds.
    bool operator==(const Seen &other) const
    {
        return p == other.p && owner == other.owner && oldkept == other.oldkept &&
               (!oldkept || oldvalue == other.oldvalue) && madekept == other.madekept &&
               (!madekept || madevalue == other.madevalue) && after - before == other.after - other.before;
    }
    bool operator!=(const Seen &other) const { return !(*this == other); }
};

// The boxes of p, owner and the ints after the call, in the notation of
// drawing.hpp.  A freed int's value cannot be read: it is drawn as "?".
inline std::string boxes(const Seen &seen)
{
    std::string line = "p:" + std::string(seen.p) + " owner:" + std::string(seen.owner);
    if (seen.null) {
        // p was null: there is no A.
    } else if (!seen.oldkept) {
        line += " @A:?+freed";
    } else {
        // Nothing leads to A any more: nothing can ever free it.
        const bool lost = seen.p != "A" && seen.owner != "A";
        line += " @A:" + std::to_string(seen.oldvalue) + (lost ? "+lost" : "");
    }
    if (seen.owner == "B" && seen.madekept) {
        line += " @B:" + std::to_string(seen.madevalue) + "+new";
    } else if (seen.owner == "B") {
        line += " @B:?+freed";
    }
    return line;
}

// The boxes before the call.
inline std::string boxes(const Case &given)
{
    return given.null ? "p:null" : "p:A @A:" + std::to_string(given.value);
}

// The drawing of p, owner and the ints before the call, after it, and done.
inline std::string drawing(const Case &given, const Seen &seen, const Seen &done)
{
    return "boxes|" + boxes(given) + "|" + boxes(seen) + "|" + boxes(done);
}

// The call as the checker names it.
inline std::string named(const Case &given)
{
    if (given.null) {
        return "adopt(p), with p null,";
    }
    return given.value == 7
               ? "adopt(p)"
               : "adopt(p), with p pointing to an int holding " + std::to_string(given.value) + ",";
}

// What owner holds, as the letter says: as seen, or as done `would` have it.
inline std::string ownerholds(std::string_view letter, bool would)
{
    if (letter == "null") {
        return would ? "would own nothing" : "owns nothing";
    }
    const std::string verb = would ? "would hold " : "holds ";
    if (letter == "A") {
        return verb + "the int p pointed to";
    }
    return verb + (letter == "B" ? "a new int" : "another address");
}

// Where p points, as the letter says: as seen, or as done `would` have it.
inline std::string pointsto(std::string_view letter, bool would)
{
    if (letter == "null") {
        return would ? "would be null" : "is null";
    }
    if (letter == "A") {
        return std::string(would ? "would still point to " : "still points to ") + "the int it pointed to";
    }
    const std::string verb = would ? "would point to " : "points to ";
    return verb + (letter == "B" ? "the new int" : "another address");
}

// What became of the int p pointed to.
inline std::string oldint(const Seen &state, bool would)
{
    if (!state.oldkept) {
        return would ? "would be freed" : "is freed";
    }
    return (would ? "would hold " : "holds ") + std::to_string(state.oldvalue);
}

// How many blocks the call left allocated, more than before it.
inline std::string blocksleft(const Seen &state, bool would)
{
    const long more = static_cast<long>(state.after) - static_cast<long>(state.before);
    return std::to_string(more) + " block" + (more == 1 || more == -1 ? "" : "s") +
           (would ? " would be" : " are") + " allocated more than before the call";
}

// Parts of a sentence, joined by commas and a last "and".
inline std::string joined(const std::vector<std::string> &parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts.at(i);
    }
    return text;
}

// What the call left otherwise than done would, in words: as seen, and as
// done would have it, one part of each sentence apiece.
struct Differing {
    std::vector<std::string> got;
    std::vector<std::string> would;
    void add(std::string seen, std::string done)
    {
        got.push_back(std::move(seen));
        would.push_back(std::move(done));
    }
};

// What differs, in words, where no judge knows why: each of what owner
// holds, where p points, the int p pointed to and the blocks left that the
// call left otherwise than done would.
inline std::string difference(const Case &given, const Seen &seen, const Seen &done)
{
    Differing differing;
    if (seen.owner != done.owner || (seen.owner == "B" && seen.madekept != done.madekept)) {
        differing.add("owner " + ownerholds(seen.owner, false) +
                          (seen.owner == "B" && !seen.madekept ? ", freed" : ""),
                      "owner " + ownerholds(done.owner, true));
    }
    if (seen.p != done.p) {
        differing.add("p " + pointsto(seen.p, false), "p " + pointsto(done.p, true));
    }
    if (!given.null && (seen.oldkept != done.oldkept || (seen.oldkept && seen.oldvalue != done.oldvalue))) {
        differing.add("the int p pointed to " + oldint(seen, false),
                      "the int p pointed to " + oldint(done, true));
    }
    if (seen.madekept && done.madekept && seen.madevalue != done.madevalue) {
        differing.add("the new int holds " + std::to_string(seen.madevalue),
                      "the new int would hold " + std::to_string(done.madevalue));
    }
    if (differing.got.empty()) {
        differing.add(blocksleft(seen, false), blocksleft(done, true));
    }
    std::string call = "auto owner = " + named(given);
    if (call.back() == ',') {
        call.pop_back();
    }
    return "after " + call + ", " + joined(differing.got) + ", where done " + joined(differing.would);
}

// The verdict where owner was left empty.
inline Verdict judgeempty(const Seen &seen)
{
    if (!seen.oldkept) {
        return check::notdone(
            seen.p == "null" ? "adopt(p) deleted the int p pointed to, and returned an empty "
                               "std::unique_ptr<int>"
                             : "adopt(p) deleted the int p pointed to, returned an empty "
                               "std::unique_ptr<int>, and left p holding the freed int's address",
            "adopt hands the int over, alive, to the std::unique_ptr<int> it returns: the int changes owner, "
            "and nothing is deleted (lessons/6-signature.md, \"std::unique_ptr\")",
            "take out the delete; make the std::unique_ptr<int> from the address ptr "
            "holds, then set ptr to null");
    }
    if (seen.p == "null") {
        return check::notdone("adopt(p) returned an empty std::unique_ptr<int> and set p to null: nothing "
                              "points to the int p pointed to any more, so nothing can ever free it",
                              "the std::unique_ptr<int> that adopt returns is to own the int p pointed to, "
                              "before p lets go of it (lessons/6-signature.md, \"std::unique_ptr\")",
                              "make the std::unique_ptr<int> from the address ptr holds, before ptr is "
                              "set to null");
    }
    return check::notdone("adopt(p) returned an empty std::unique_ptr<int>, with p not null",
                          "the std::unique_ptr<int> that adopt returns is to own the int p points to "
                          "(lessons/6-signature.md, \"std::unique_ptr\")",
                          "make the std::unique_ptr<int> from the address ptr holds, then set ptr to null");
}

// The verdict where owner owns B, a new int the call made, and not A.
inline Verdict judgecopy(const Seen &seen)
{
    const char *const more = "make no new int: give the std::unique_ptr<int> the address ptr holds, "
                             "then set ptr to null";
    if (!seen.oldkept) {
        return check::notdone(
            seen.p == "null" ? "after auto owner = adopt(p), owner owns a new int, at another "
                               "address, and the int p pointed to has been deleted"
                             : "after auto owner = adopt(p), owner owns a new int, at another "
                               "address, the int p pointed to has been deleted, and p still holds "
                               "the address where that int was",
            "adopt is to hand over the int p points to, the very one, at its address: a new int and a delete "
            "make a copy, not the same int (lessons/6-signature.md, \"std::unique_ptr\")",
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
    return check::notdone("after auto owner = adopt(p), owner owns a new int, at another address, not "
                          "the int p pointed to",
                          "adopt is to hand over the int p points to, the very one, at its address, and "
                          "makes no int (lessons/6-signature.md, \"std::unique_ptr\")",
                          more);
}

// What adopt's parameter is, where it may not null the caller's p: a copy,
// int *; a reference to a const pointer, int *const &, which names p itself
// but may not store into it; or another that takes a temporary int * too.
enum class Parameter : unsigned char { reference, copy, constreference, other };

template <typename Type> constexpr Parameter parameterkind(bool takestemporary)
{
    if (!takestemporary) {
        return Parameter::reference;
    }
    if (!std::is_reference_v<Type>) {
        return Parameter::copy;
    }
    return constpointerreference<Type> ? Parameter::constreference : Parameter::other;
}

// The verdict on what auto owner = adopt(p) left, unless it left p null,
// owner owning A and nothing else allocated: then the call with p null
// follows.
inline Verdict judge(const Seen &seen, Parameter parameter)
{
    // Whatever adopt does, p stays where it was when the parameter may not
    // store into it: its type says so before anything else can.
    if (parameter == Parameter::copy) {
        return check::notdone("after auto owner = adopt(p), p is not null, and adopt cannot null it: its "
                              "parameter is a plain int *, a copy of p",
                              "a plain int * parameter is a copy of the caller's pointer: adopt can set its "
                              "copy to null, but not p (lessons/3-copy-or-address.md, \"A copy\")",
                              "take the caller's pointer by reference, as the exercise has it: int *&ptr");
    }
    if (parameter == Parameter::constreference) {
        return check::notdone("after auto owner = adopt(p), p is not null, and adopt cannot null it: its "
                              "parameter, an int *const &, names p itself, but as a const pointer, which "
                              "nothing may be stored into",
                              "a reference to a const pointer reads the caller's pointer but may not change "
                              "it, and adopt is to leave p null (lessons/5-binding.md, \"What an int *& "
                              "accepts\")",
                              "take out the const, as the exercise has it: int *&ptr");
    }
    if (parameter == Parameter::other) {
        return check::notdone(
            "after auto owner = adopt(p), p is not null, and adopt cannot null it: its "
            "parameter takes a temporary int * as well, so it is no reference to p that "
            "may be stored into",
            "adopt is to leave p null, so its parameter must be a reference to the caller's "
            "pointer that may change it (lessons/5-binding.md, \"What an int *& accepts\")",
            "take the caller's pointer by reference, as the exercise has it: int *&ptr");
    }
    if (seen.owner == "null") {
        return judgeempty(seen);
    }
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
            "into it (std::move of a raw int * copies it, and leaves it as it was): set ptr "
            "to null once owner has the int");
    }
    if (seen.p != "null") {
        return check::notdone("after auto owner = adopt(p), owner owns the int p pointed to, and p "
                              "points somewhere else, not null",
                              "once the int has changed owner, p owns nothing, and says so by being null "
                              "(lessons/6-signature.md, \"std::unique_ptr\")",
                              "set ptr to null once owner has the int");
    }
    if (seen.after != seen.before) {
        return check::notdone("after auto owner = adopt(p), owner owns the int p pointed to and p is "
                              "null, but more blocks are allocated than before the call",
                              "handing an int over makes nothing: a block made and let go of, with nothing "
                              "left to free it, leaks (lessons/6-signature.md, \"std::unique_ptr\")",
                              "make no new int at all (release() lets go of an int without deleting it; "
                              "reset() deletes it)");
    }
    return check::done();
}

// The verdict on adopt(p) with p null, where it did not leave p null and
// owner empty.
inline Verdict judgenull(const Seen &seen)
{
    return check::notdone(
        seen.owner != "null" ? "after auto owner = adopt(p), with p null, owner holds the address of an int"
                             : "after auto owner = adopt(p), with p null, p is no longer null",
        "with p null there is no int to hand over: owner is left empty, as a std::unique_ptr<int> given a "
        "null pointer is, and p stays null (lessons/6-signature.md, \"std::unique_ptr\")",
        "with ptr null, make no int and store nothing into ptr");
}

// Makes p as `given` has it, calls auto owner = adopt(p), and looks at what
// it left.  `call`, if not null, is announced just before: the check's own
// text is made before the blocks are counted, so that only the call's blocks
// are.
template <typename Int, typename Adopt> Seen observe(Adopt adopt, const Case &given, Announce calling)
{
    // The int is the learner's to hand over, and to free: not the check's own.
    Int *p = given.null ? nullptr : new Int(given.value);
    const Int *const old = p;
    const heap::Serial oldserial = given.null ? 0 : heap::serial(p);
    Seen seen;
    seen.null = given.null;
    std::unique_ptr<Int> owner;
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
        calling(call);
    }
    seen.before = heap::live();
    owner = adopt(p);
    seen.after = heap::live();
    const Int *const owned = owner.get();
    const heap::Serial ownedserial = heap::serial(owned);
    // B: a block that new made in the call, still allocated or freed since.
    const bool made = owned != nullptr && owned != old && (ownedserial != 0 || heap::freed(owned));
    const auto letter = [old, owned, made](const Int *pointer) {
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
    Int value = 0;
    seen.oldkept = !given.null && heap::read(oldserial, &value, sizeof value);
    seen.oldvalue = value;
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
        owner.reset();
    } else {
        // A is p's, unless p let go of it, and a freed int or one new did
        // not make must not be deleted: nothing is, as the process ends
        // with the check.
        static_cast<void>(owner.release());
    }
    return seen;
}

// The learner's adopt, and Int, which is int.  The calls below depend on
// them, so the compiler checks them only where the branch they are in is
// taken: only if adopt's parameter and result accept them.
template <auto adopt, typename Int> Verdict run(Announce calling)
{
    constexpr Parameter parameter =
        parameterkind<check::parameter<adopt, 0>>(std::is_invocable_v<decltype(adopt), Int *>);
    const std::vector<Case> all = scope();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case &given = all.at(i);
        const Seen done = observe<Int>(solution::adopt, given, nullptr);
        const Seen seen = observe<Int>(adopt, given, calling);
        if (seen != done) {
            // The judges know the mistakes behind the calls the exercise
            // names; on any other, the checker says what it saw.
            Verdict verdict = check::done();
            if (i == 0) {
                verdict = judge(seen, parameter);
            } else if (i == 1) {
                verdict = judgenull(seen);
            }
            if (verdict.done) {
                verdict = check::differs(difference(given, seen, done));
            }
            verdict.drawing = drawing(given, seen, done);
            return verdict;
        }
    }
    return check::done();
}

// The verdict on an adopt whose parameter or result refuses the call.
template <typename Adopt, typename Int> Verdict refused()
{
    if constexpr (!std::is_invocable_v<Adopt, Int *&>) {
        return check::notdone("adopt(p), with p an int *, does not compile",
                              "adopt takes the caller's int * itself, as the exercise has it, so that it can "
                              "set it to null (lessons/5-binding.md, \"What an int *& accepts\")",
                              "std::unique_ptr<int> adopt(int *&ptr)");
    } else {
        using Result = std::invoke_result_t<Adopt, Int *&>;
        if constexpr (std::is_pointer_v<Result>) {
            return check::notdone(std::is_same_v<Result, Int *>
                                      ? "adopt(p) returns a raw int *, not a std::unique_ptr<int>, so "
                                        "std::unique_ptr<int> owner = adopt(p); does not compile"
                                      : "adopt(p) returns a raw pointer, not a std::unique_ptr<int>, so "
                                        "std::unique_ptr<int> owner = adopt(p); does not compile",
                                  "a raw pointer does not say that it owns the int: whoever gets one must "
                                  "remember to delete it, once, where a std::unique_ptr<int> says so, and "
                                  "deletes it by itself (lessons/6-signature.md, \"Which signature?\")",
                                  "return a std::unique_ptr<int>, as the exercise has it");
        } else if constexpr (std::is_same_v<std::remove_cv_t<Result>, std::shared_ptr<Int>>) {
            return check::notdone("adopt(p) returns a std::shared_ptr<int>, not a std::unique_ptr<int>, "
                                  "so std::unique_ptr<int> owner = adopt(p); does not compile",
                                  "a std::shared_ptr shares its int among owners, and counts them; the int "
                                  "here has one owner at a time, which is what std::unique_ptr says "
                                  "(lessons/6-signature.md, \"Which signature?\")",
                                  "return a std::unique_ptr<int>; a caller can still turn it into a "
                                  "std::shared_ptr if it needs one");
        } else {
            return check::notdone("adopt(p) compiles, but does not return a std::unique_ptr<int>",
                                  "adopt hands the int back as its result, owned by a std::unique_ptr<int> "
                                  "(lessons/6-signature.md, \"Which signature?\")",
                                  "std::unique_ptr<int> adopt(int *&ptr)");
        }
    }
}

} // namespace check::uniqueptr

namespace check {

template <auto adopt> Verdict uniqueptrcheck(Announce calling)
{
    using Adopt = decltype(adopt);
    if constexpr (std::is_invocable_r_v<std::unique_ptr<int>, Adopt, int *&>) {
        return uniqueptr::run<adopt, int>(calling);
    } else {
        return uniqueptr::refused<Adopt, int>();
    }
}

} // namespace check
