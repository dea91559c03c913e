// The check of exercise 5: after auto owner = adopt(p), owner owns the very
// int p pointed to, at its address, p is null, and nothing else is left
// allocated; and with p null, adopt(p) returns an empty std::unique_ptr<int>
// and leaves p null.
#pragma once

#include "check.hpp"
#include "heap.hpp"
#include "line.hpp"

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

namespace check::uniqueptr {

// What auto owner = adopt(p) left, seen from outside.  The int p pointed to
// is A; a block that owner holds and that the call made is B.  A letter is
// "null" for a null pointer, and "?" for an address that is neither.
struct Seen {
    std::string_view p = "?";     // where p points after the call
    std::string_view owner = "?"; // what owner holds
    bool oldkept = false;         // whether A is still allocated
    int oldvalue = 0;             // what A holds, if it is
    bool madekept = false;        // whether B, if owner holds it, is still allocated
    int madevalue = 0;            // what B holds, if it is
    std::size_t before = 0;       // blocks allocated before the call
    std::size_t after = 0;        // and after it
};

// Adds the boxes of p, owner and the ints after the call to `line`, in the
// notation of drawing.hpp.  A freed int's value cannot be read: it is drawn
// as "?".
inline void addafter(check::Line &line, const Seen &seen)
{
    line.add("p:").add(seen.p).add(" owner:").add(seen.owner);
    if (!seen.oldkept) {
        line.add(" @A:?+freed");
    } else {
        // Nothing leads to A any more: nothing can ever free it.
        const bool lost = seen.p != "A" && seen.owner != "A";
        line.add(" @A:").add(seen.oldvalue).add(lost ? std::string_view("+lost") : std::string_view());
    }
    if (seen.owner == "B" && seen.madekept) {
        line.add(" @B:").add(seen.madevalue).add("+new");
    } else if (seen.owner == "B") {
        line.add(" @B:?+freed");
    }
}

// The drawing of p, owner and the ints before the call, after it, and done.
// It lasts as long as the check's process.
inline const char *drawing(const Seen &seen)
{
    static check::Line line;
    line = check::Line();
    line.add("boxes|p:A @A:7|");
    addafter(line, seen);
    line.add("|p:null owner:A @A:7");
    return line.text();
}

// The drawing of what owner is given to delete, should deleting it not
// return.  It lasts as long as the check's process.
inline const char *given(const Seen &seen)
{
    static check::Line line;
    line = check::Line();
    line.add("boxes|");
    addafter(line, seen);
    return line.text();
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
                               "its address",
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

// The verdict on what auto owner = adopt(p) left, unless it left p null,
// owner owning A and nothing else allocated: then the call with p null
// follows.
inline Verdict judge(const Seen &seen, bool takescopy)
{
    // Whatever adopt does with a copy of p, p stays: the parameter's type
    // says so before anything else can.
    if (takescopy) {
        return check::notdone("after auto owner = adopt(p), p is not null, and adopt cannot null it: its "
                              "parameter takes a temporary int * as well, so it is not p itself",
                              "a plain int * parameter is a copy of the caller's pointer: adopt can set its "
                              "copy to null, but not p (lessons/3-copy-or-address.md, \"A copy\")",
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
        return check::notdone(
            "after auto owner = adopt(p), owner holds the address of an int that has "
            "been deleted",
            "the std::unique_ptr<int> is to own the int alive: it deletes the int itself, once, when it goes "
            "away, and nothing else may (lessons/6-signature.md, \"std::unique_ptr\")",
            "take out the delete");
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
            "the caller's pointer keeps its address until something stores null into "
            "it (std::move of a raw int * copies it, and leaves it as it was): set ptr "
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

// The verdict on adopt(p) with p null, and its drawing.  `owned` is what
// owner holds, and `made` whether new made it, in the call, and it holds
// `value`.
inline Verdict judgenull(const void *p, const void *owned, bool made, int value)
{
    if (p == nullptr && owned == nullptr) {
        return check::done();
    }
    static check::Line line;
    line = check::Line();
    line.add("boxes|p:null|p:").add(p == nullptr ? std::string_view("null") : std::string_view("?"));
    std::string_view target = "?";
    if (owned == nullptr) {
        target = "null";
    } else if (made) {
        target = "B";
    }
    line.add(" owner:").add(target);
    if (made) {
        line.add(" @B:").add(value).add("+new");
    }
    line.add("|p:null owner:null");
    Verdict verdict = check::notdone(
        owned != nullptr ? "after auto owner = adopt(p), with p null, owner holds the address of an int"
                         : "after auto owner = adopt(p), with p null, p is no longer null",
        "with p null there is no int to hand over: owner is left empty, as a std::unique_ptr<int> given a "
        "null pointer is, and p stays null (lessons/6-signature.md, \"std::unique_ptr\")",
        "with ptr null, make no int and store nothing into ptr");
    verdict.drawing = line.text();
    return verdict;
}

// The learner's adopt, and Int, which is int.  The calls below depend on
// them, so the compiler checks them only where the branch they are in is
// taken: only if adopt's parameter and result accept them.
template <auto adopt, typename Int> Verdict run(Announce calling)
{
    Int *p = new Int(7);
    const Int *const old = p;
    const heap::Serial oldserial = heap::serial(p);
    Seen seen;
    seen.before = heap::live();
    check::Call call;
    call.name = "adopt(p)";
    call.drawing = "boxes|p:A @A:7";
    calling(call);
    std::unique_ptr<Int> owner = adopt(p);
    seen.after = heap::live();
    const Int *const owned = owner.get();
    const heap::Serial ownedserial = heap::serial(owned);
    // B: a block that new made in the call, still allocated or freed since.
    const bool made = owned != old && (ownedserial != 0 || heap::freed(owned));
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
    seen.oldkept = heap::read(oldserial, &value, sizeof value);
    seen.oldvalue = value;
    seen.madekept = made && heap::read(ownedserial, &value, sizeof value);
    seen.madevalue = value;
    if (made && seen.madekept) {
        // Deleting B, as owner would, tells whether new[] made it instead.
        // (p may point to it too: the check reads nothing through p again.)
        call = check::Call();
        call.name = "the std::unique_ptr<int> that adopt(p) returned, deleting its int,";
        call.drawing = given(seen);
        calling(call);
        owner.reset();
    } else {
        // A is p's, unless p let go of it, and a freed int or one new did
        // not make must not be deleted: nothing is, as the process ends
        // with the check.
        static_cast<void>(owner.release());
    }
    constexpr bool takescopy = std::is_invocable_v<decltype(adopt), Int *>;
    Verdict verdict = judge(seen, takescopy);
    if (!verdict.done) {
        verdict.drawing = drawing(seen);
        return verdict;
    }
    p = nullptr;
    call = check::Call();
    call.name = "adopt(p), with p null,";
    call.drawing = "boxes|p:null";
    call.crash.hint =
        "with p null there is no int, yet adopt went through p to read one: handing the int over needs only "
        "its address, and a null address hands over nothing (lessons/6-signature.md, \"std::unique_ptr\")";
    call.crash.more = "read nothing through ptr: neither *ptr nor anything that reads the int";
    calling(call);
    owner = adopt(p);
    const Int *const second = owner.get();
    const bool secondmade = heap::read(heap::serial(second), &value, sizeof value);
    static_cast<void>(owner.release());
    return judgenull(p, second, secondmade, value);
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
