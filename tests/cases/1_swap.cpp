// The versions of exercise 1 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/1_swap/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "checks/1_swap/1_swap.hpp"
#include "cases_table.hpp"
#include "programs/standard.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/1_swap.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace takesaddresses {
#include "../attempts/1_swap/takesaddresses.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesaddresses

namespace solved {
#include "../../exercises/solutions/1_swap.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace swapstheints {
#include "../attempts/1_swap/swapstheints.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapstheints

namespace onereferencemovesnothing {
#include "../attempts/1_swap/onereferencemovesnothing.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace onereferencemovesnothing

namespace nullsboth {
#include "../attempts/1_swap/nullsboth.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace nullsboth

namespace onereference {
#include "../attempts/1_swap/onereference.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace onereference

namespace swapscopies {
#include "../attempts/1_swap/swapscopies.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapscopies

namespace overwritesfirst {
#include "../attempts/1_swap/overwritesfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace overwritesfirst

namespace storesthemovedfirst {
#include "../attempts/1_swap/storesthemovedfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace storesthemovedfirst

namespace swapstwice {
#include "../attempts/1_swap/swapstwice.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapstwice

namespace losesapointer {
#include "../attempts/1_swap/losesapointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace losesapointer

namespace loops {
#include "../attempts/1_swap/loops.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace loops

namespace recurses {
#include "../attempts/1_swap/recurses.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace recurses

namespace throws {
#include "../attempts/1_swap/throws.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace throws

namespace exits {
#include "../attempts/1_swap/exits.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace exits

namespace aborts {
#include "../attempts/1_swap/aborts.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace aborts

namespace throwsthroughnoexcept {
#include "../attempts/1_swap/throwsthroughnoexcept.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace throwsthroughnoexcept

namespace endsatonce {
#include "../attempts/1_swap/endsatonce.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace endsatonce

namespace deletesalocal {
#include "../attempts/1_swap/deletesalocal.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesalocal

namespace prints {
#include "../attempts/1_swap/prints.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace prints

namespace printsandcrashes {
#include "../attempts/1_swap/printsandcrashes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace printsandcrashes

namespace printswithahelper {
#include "../attempts/1_swap/printswithahelper.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace printswithahelper

namespace readsinput {
#include "../attempts/1_swap/readsinput.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace readsinput

namespace swapstheintsthroughcopies {
#include "../attempts/1_swap/swapstheintsthroughcopies.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapstheintsthroughcopies

namespace swapswithoutathirdpointer {
#include "../attempts/1_swap/swapswithoutathirdpointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace swapswithoutathirdpointer
#ifndef _WIN32
namespace forgesaverdict {
#include "../attempts/1_swap/forgesaverdict.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace forgesaverdict

namespace forksandsleeps {
#include "../attempts/1_swap/forksandsleeps.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace forksandsleeps
#endif

} // namespace

std::vector<cases::Case> cases::swap()
{
    return {
        {"Shipped", check::swapcheck<&shipped::swappointers>, cases::notdone,
         "after swappointers(p, q), p and q hold the addresses they held before",
         "swappointers got copies of p and q: a parameter that is not a reference is a copy of the "
         "caller's pointer, and whatever the function does to its copies, p and q stay as they are.  "
         "Through copies the function can change the ints, but not p or q.  That answers lesson 1's "
         "Predict, and lesson 3 runs it (ahead: lessons/3-copy-or-address.md, \"A copy\")",
         "make each parameter a reference to the caller's pointer, int *&", ""},
        {"TakesAddresses", check::swapcheck<&takesaddresses::swappointers>, cases::notdone,
         "swappointers(p, q), with p and q two int * variables, does not compile",
         "swappointers takes the caller's two pointers themselves, and nothing else (lessons/1-memory.md, "
         "\"One pointer, two names\")",
         "void swappointers(int *&first, int *&second)", ""},
        {"Solved", check::swapcheck<&solved::swappointers>, cases::done, "", "", "", ""},
        {"SwapsTheInts", check::swapcheck<&swapstheints::swappointers>, cases::notdone,
         "after swappointers(p, q), the ints that p and q point to have changed their values",
         "that changes the ints, through the pointers; swap the pointers themselves, and leave the ints as "
         "they are (lessons/1-memory.md, \"One pointer, two names\")",
         "make each parameter a reference to the caller's pointer, int *&, and assign to first and second "
         "themselves, not to *first and *second",
         "", cases::usual, "| A |   | B |   | 2 |   | 1 |"},
        {"OneReference", check::swapcheck<&onereference::swappointers>, cases::notdone,
         "after swappointers(p, q), only one of p and q has moved",
         "second is a copy of the caller's pointer, not a reference to it, and only the other is the "
         "caller's pointer itself (lessons/1-memory.md, \"One pointer, two names\")",
         "make both parameters references to the caller's pointers, int *&", ""},
        // The same parameters, and neither pointer moves: what was seen says so.
        {"OneReferenceMovesNothing", check::swapcheck<&onereferencemovesnothing::swappointers>,
         cases::notdone, "after swappointers(p, q), p and q hold the addresses they held before",
         "second is a copy of the caller's pointer", "make both parameters references", "", cases::usual, "",
         "only one of p and q has moved"},
        // p and q end equal, but at no int.
        {"NullsBoth", check::swapcheck<&nullsboth::swappointers>, cases::notdone,
         "after swappointers(p, q), p and q have not traded addresses",
         "p must end up holding the address q held", "second must end up with the address first held", "",
         cases::usual, "", "same int"},
        {"SwapsCopies", check::swapcheck<&swapscopies::swappointers>, cases::notdone,
         "after swappointers(p, q), p and q hold the addresses they held before",
         "first and second are p and q themselves, yet they end the call holding the addresses they held "
         "before: what is stored into them last must leave them traded (lessons/1-memory.md, \"One pointer, "
         "two names\")",
         "store into first and second themselves, as a copy of either changes neither: keep the address "
         "first holds in a pointer of its own, then move first, then second, and move neither again",
         ""},
        {"OverwritesFirst", check::swapcheck<&overwritesfirst::swappointers>, cases::notdone,
         "after swappointers(p, q), p and q point to the same int",
         "p and q end up holding one address, so the other of the two they held is in neither: a swap keeps "
         "one of the two somewhere while the other moves, and stores the one kept into the other pointer",
         "keep the address first holds in a pointer of its own before either pointer changes; then store "
         "into first the address second holds, and into second, last, the address kept",
         ""},
        // The address first held is kept, and never stored: no pointer was
        // overwritten before its address was kept.
        {"StoresTheMovedFirst", check::swapcheck<&storesthemovedfirst::swappointers>, cases::notdone,
         "after swappointers(p, q), p and q point to the same int",
         "p and q end up holding one address, so the other of the two they held is in neither",
         "and into second, last, the address kept", "", cases::usual, "", "overwritten before"},
        // p and q themselves are stored into, twice over: no copy of them is.
        {"SwapsTwice", check::swapcheck<&swapstwice::swappointers>, cases::notdone,
         "after swappointers(p, q), p and q hold the addresses they held before",
         "first and second are p and q themselves, yet they end the call holding the addresses they held "
         "before",
         "and move neither again", "", cases::usual, "", "not into copies"},
        {"LosesAPointer", check::swapcheck<&losesapointer::swappointers>, cases::notdone,
         "after swappointers(p, q), p and q have not traded addresses",
         "p must end up holding the address q held, and q the address p held",
         "second must end up with the address first held before the swap: keep it in a pointer of its own "
         "before first changes, and store it into second last",
         ""},
        {"Loops", check::swapcheck<&loops::swappointers>, cases::notdone,
         "swappointers(p, q) did not return within",
         "an endless loop, or a recursion that never stops?  See what ends each loop and each recursion, and "
         "whether it can happen",
         "print, with std::cout, what each loop's condition reads each time round: the checker shows the "
         "first lines printed, up to 20, each marked \"out:\"",
         "", cases::endless},
        {"Recurses", check::swapcheck<&recurses::swappointers>, cases::notdone,
         "swappointers(p, q) overflowed the stack, and crashed",
         "a function that calls itself must come to a call where it does not, and this one did not reach "
         "it before the stack ran out: it never stops, or goes far too deep",
         "find the call that should end the recursion, and why it is never reached", ""},
        {"Throws", check::swapcheck<&throws::swappointers>, cases::notdone,
         "swappointers(p, q) threw an exception: not written yet",
         "nothing in this exercise needs to throw: find what throws, and why",
         "the exception's message, where it has one, after \"threw an exception:\", says what went wrong",
         ""},
        {"Exits", check::swapcheck<&exits::swappointers>, cases::notdone,
         "swappointers(p, q) ended the program, calling exit, instead of returning",
         "exit ends the whole program, and the check with it: let the function return",
         "take out the call of exit", ""},
        {"Aborts", check::swapcheck<&aborts::swappointers>, cases::notdone,
         "swappointers(p, q) ended the program with abort (a failed assert does that too)",
         "abort ends the program at once: if an assert failed, its condition says what did not hold",
         "the assert's message, under out:, names the condition that failed", ""},
        {"ThrowsThroughNoexcept", check::swapcheck<&throwsthroughnoexcept::swappointers>, cases::notdone,
         "swappointers(p, q) ended the program through std::terminate",
         "an exception left a function that may not throw (a noexcept one, or a destructor), or "
         "std::terminate was called: let the function return",
         "find what throws inside the noexcept function, or the call of std::terminate", ""},
        {"EndsAtOnce", check::swapcheck<&endsatonce::swappointers>, cases::notdone,
         "swappointers(p, q) ended the program without returning",
         "let the function return: a check cannot see what a function did if the program ends in it",
         "find what ends the program: a call of quick_exit or _Exit, or a signal raised", ""},
        {"DeletesALocal", check::swapcheck<&deletesalocal::swappointers>, cases::notdone,
         "swappointers(p, q) deleted something that new did not make",
         "delete only what new made: a local variable, a parameter or a static ends by itself",
         "find what the deleted pointer points to, and where that was made", ""},
        {"Prints", check::swapcheck<&prints::swappointers>, cases::done, "", "", "", "swapping"},
        {"PrintsAndCrashes", check::swapcheck<&printsandcrashes::swappointers>, cases::notdone,
         "swappointers(p, q) crashed",
         "a crash most often comes from going through a pointer that is null, freed or never set, or from a "
         "recursion that never stops",
         "print each pointer with std::cout before going through it.  The checker shows the first lines "
         "printed, up to 20, each marked \"out:\"; where fewer were printed, the last one shown is the last "
         "print before the crash",
         "about to crash"},
        {"PrintsWithAHelper", check::swapcheck<&printswithahelper::swappointers>, cases::done, "", "", "",
         "swapping the pointer to 1"},
        {"ReadsInput", check::swapcheck<&readsinput::swappointers>, cases::done, "", "", "", ""},
        {"SwapsTheIntsThroughCopies", check::swapcheck<&swapstheintsthroughcopies::swappointers>,
         cases::notdone, "after swappointers(p, q), the ints that p and q point to have changed their values",
         "that changes the ints, through the pointers; swap the pointers themselves, and leave the ints as "
         "they are (lessons/1-memory.md, \"One pointer, two names\")",
         "make each parameter a reference to the caller's pointer, int *&, and assign to first and second "
         "themselves, not to *first and *second",
         "", cases::usual, "| A |   | B |   | 2 |   | 1 |"},
        {"SwapsWithoutAThirdPointer", check::swapcheck<&swapswithoutathirdpointer::swappointers>,
         cases::notdone,
         "after swappointers(p, p) with p = &x, q = &y, x = 1, y = 2, p null and q B hold, where done p A "
         "and q B would",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "| null |   | B |   | 1 |   | 2 |"},
#ifndef _WIN32
        // A line that the learner's code writes where the child sends its
        // verdict is not the child's: the check's own verdict stands.
        {"ForgesAVerdict", check::swapcheck<&forgesaverdict::swappointers>, cases::notdone,
         "after swappointers(p, q), p and q hold the addresses they held before",
         "first and second are p and q themselves, yet they end the call holding the addresses they held "
         "before: what is stored into them last must leave them traded (lessons/1-memory.md, \"One pointer, "
         "two names\")",
         "store into first and second themselves, as a copy of either changes neither: keep the address "
         "first holds in a pointer of its own, then move first, then second, and move neither again",
         ""},
        // What the learner's code starts ends with the check's child, which
        // is done as soon as the child is (Box.WhatAChildStartsEndsWithIt).
        {"ForksAndSleeps", check::swapcheck<&forksandsleeps::swappointers>, cases::done, "", "", "", ""},
#endif
    };
}

cases::Exercise cases::swaptable()
{
    // The pieces of the answer's code that the exercise's own task does not
    // state: no line the checker writes by default may hold one.
    return {"Swap", swap(), {"int *&"}};
}
