// The check of exercise 5: auto owner = adopt(p) leaves owner, p and the
// blocks as the exercise's solution does, on every case the exercise allows:
// first the calls it names, p pointing to an int made with new, holding 7,
// and p null, then p pointing to an int holding 0, and to one holding -1
// (no value of the int stands for no int).  What is compared is what
// owner owns (the int p pointed to, a new int, nothing, or another address),
// where p points, which ints are freed and what the others hold, and how many
// blocks more than before are left allocated.
#pragma once

#include "checks/params.hpp"
#include "child/heap.hpp"
#include "shared/check.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace check::uniqueptr {

// A case: p pointing to an int made with new, holding `value`, or p null.
struct Case {
    bool null = false;
    int value = 7;
};

// The calls the exercise names, then the ints holding 0 and -1.
std::vector<Case> scope();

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
std::string boxes(const Seen &seen);

// The boxes before the call.
std::string boxes(const Case &given);

// The drawing of p, owner and the ints before the call, after it, and done.
std::string drawing(const Case &given, const Seen &seen, const Seen &done);

// The call as the checker names it.
std::string named(const Case &given);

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
std::string oldint(const Seen &state, bool would);

// How many blocks the call left allocated, more than before it.
std::string blocksleft(const Seen &state, bool would);

// Parts of a sentence, joined by commas and a last "and".
std::string joined(const std::vector<std::string> &parts);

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
std::string difference(const Case &given, const Seen &seen, const Seen &done);

// The verdict where owner was left empty.
Verdict judgeempty(const Seen &seen);

// The verdict where owner owns B, a new int the call made, and not A.
Verdict judgecopy(const Seen &seen);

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
Verdict judge(const Seen &seen, Parameter parameter);

// The verdict on adopt(p) with p null, where it did not leave p null and
// owner empty.
Verdict judgenull(const Seen &seen);

// The learner's adopt, or the solution's, called on the caller's p.
using Adopt = std::unique_ptr<int> (*)(int *&p);

// Makes p as `given` has it, calls auto owner = adopt(p), and looks at what
// it left.  `calling`, if not null, is told of the call just before: the
// check's own text is made before the blocks are counted, so that only the
// call's blocks are.
Seen observe(Adopt adopt, const Case &given, Announce calling);

// What the exercise's solution leaves of case `given`.
Seen solved(const Case &given);

// The learner's adopt, as the check compiled apart from it (5_uniqueptr.cpp)
// needs it: its call on a case, and what its parameter is.
struct Attempt {
    Adopt adopt = nullptr;
    Parameter parameter = Parameter::reference;
};

// The check of `attempt`, compiled once (5_uniqueptr.cpp): every case of
// scope(), the calls the exercise names first, against the solution.
Verdict checked(Announce calling, const Attempt &attempt);

// The learner's adopt, and Int, which is int: run() is instantiated only
// where adopt's parameter and result accept the call (uniqueptrcheck,
// below).
template <auto adopt, typename Int> Verdict run(Announce calling)
{
    Attempt attempt;
    attempt.adopt = [](int *&p) -> std::unique_ptr<int> { return adopt(p); };
    attempt.parameter =
        parameterkind<check::parameter<adopt, 0>>(std::is_invocable_v<decltype(adopt), Int *>);
    return checked(calling, attempt);
}

// The verdict on an adopt whose parameter or result refuses the call.
template <typename Adopt, typename Int> Verdict refused()
{
    if constexpr (!std::is_invocable_v<Adopt, Int *&>) {
        return check::notdone("adopt(p), with p an int *, does not compile",
                              "adopt takes the caller's int * itself, as the exercise has it, so that it can "
                              "set it to null (lessons/5-binding.md, \"What binds to an int *&\")",
                              "std::unique_ptr<int> adopt(int *&ptr)");
    } else {
        using Result = std::invoke_result_t<Adopt, Int *&>;
        if constexpr (std::is_pointer_v<Result>) {
            return check::notdone(std::is_same_v<Result, Int *>
                                      ? "adopt(p) returns a raw int *, not the std::unique_ptr<int> the "
                                        "exercise asks for (std::unique_ptr<int> owner = adopt(p); would "
                                        "not compile)"
                                      : "adopt(p) returns a raw pointer, not the std::unique_ptr<int> the "
                                        "exercise asks for (std::unique_ptr<int> owner = adopt(p); would "
                                        "not compile)",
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
