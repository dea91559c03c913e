// The ways a check can fail to reach its verdict, each described once: the
// name by which a child sends it, what the checker says it saw, and the
// hints.  The child, the heap, the protocol and the judge all read this
// table; a new kind of failure is a new row here, and an enumerator in the
// same order.
#pragma once

#include <array>
#include <cstddef>

namespace failures {

enum class Failure : unsigned char {
    endless,        // did not end in time: only the checker sees it
    crash,          // a signal, or an exception of the system's
    overflow,       // the stack overflowed
    readfreed,      // went through an address read from a freed block
    wrotefreed,     // wrote into a freed block (found at the next call, or as the check ends)
    overrun,        // wrote outside a block (found at its delete, at the next call, or as the check ends)
    doubledelete,   // deleted a block already deleted
    foreigndelete,  // deleted what new did not make
    arrayofsingle,  // delete[] of what new made
    singleofarray,  // delete of what new[] made
    freeofnew,      // free of what new made
    deleteofmalloc, // delete of what malloc made
    outofmemory,    // std::bad_alloc left the check: a block too large, or memory ran out
    threw,          // any other exception left the check
    exit,           // exit was called
    abort,          // abort was called, or an assert failed
    terminate,      // std::terminate was called
    signalled,      // ended by a signal that is not a crash's: only the checker sees it
    silent,         // the process ended without saying how: only the checker sees it
};

// Which of its own hints a call may give in place of the general one.
enum class Own : unsigned char { none, endless, crash, readfreed, doubledelete, foreigndelete };

struct Description {
    Failure failure;
    const char *name; // as a child sends it
    const char *saw;  // after the call's name; the time limit follows the endless one's
    Own own;
    const char *hint;
    const char *more; // the more direct hint, unless the call gives its own with its own hint
};

inline constexpr std::array descriptions = {
    Description{
        Failure::endless, "endless", " did not return within", Own::endless,
        "an endless loop, or a recursion that never stops?  See what ends each loop and each recursion, "
        "and whether it can happen",
        "print, with std::cout, what each loop's condition reads each time round: the checker shows the "
        "first lines printed, up to 20, each marked \"out:\""},
    Description{
        Failure::crash, "crash", " crashed", Own::crash,
        "a crash most often comes from going through a pointer that is null, freed or never set, or from "
        "a recursion that never stops",
        "print each pointer with std::cout before going through it.  The checker shows the first lines "
        "printed, up to 20, each marked \"out:\"; where fewer were printed, the last one shown is the last "
        "print before the crash"},
    Description{
        Failure::overflow, "overflow", " overflowed the stack, and crashed", Own::none,
        "a function that calls itself must come to a call where it does not, and this one did not reach "
        "it before the stack ran out: it never stops, or goes far too deep",
        "find the call that should end the recursion, and why it is never reached"},
    Description{Failure::readfreed, "readfreed",
                " read a node after deleting it, went through what it read, and crashed", Own::readfreed,
                "once deleted, a node is gone, and what it held with it, yet the code went on through one: "
                "see which node each delete frees, and what still leads to it",
                "after a delete, read nothing of the deleted node, and follow no pointer that still leads "
                "to it"},
    Description{Failure::wrotefreed, "wrotefreed", " wrote into a block after deleting it", Own::none,
                "once deleted, a block is no longer the program's: nothing may be stored into it, whatever "
                "pointer still leads there",
                "look for a store through a pointer after the delete of what it points to: store before the "
                "delete, or not at all"},
    Description{Failure::overrun, "overrun", " wrote outside a block that new made", Own::none,
                "a block holds what it was made for and no more: an index, or a pointer moved along a block, "
                "must stay within it, from its first element to its last",
                "find the store through an index or a moved pointer, and the element it reached: new T[n] "
                "makes elements 0 to n - 1, and new T just one"},
    Description{Failure::doubledelete, "doubledelete", " deleted a block that had already been deleted",
                Own::doubledelete,
                "delete each block once: after delete p the block is gone, and the value left in p is no "
                "longer a valid address, fit only to be given another",
                "find the two deletes that reach the same block, and keep the one after its last use"},
    Description{Failure::foreigndelete, "foreigndelete", " deleted something that new did not make",
                Own::foreigndelete,
                "delete only what new made: a local variable, a parameter or a static ends by itself",
                "find what the deleted pointer points to, and where that was made"},
    Description{Failure::arrayofsingle, "arrayofsingle", " used delete[] on a block that new made, not new[]",
                Own::none, "delete[] is for what new[] makes; what new makes, delete frees",
                "free a block in the form that made it: new and delete, new[] and delete[]"},
    Description{Failure::singleofarray, "singleofarray", " used delete on a block that new[] made", Own::none,
                "what new[] makes, delete[] frees; delete is for what new makes",
                "free a block in the form that made it: new and delete, new[] and delete[]"},
    Description{Failure::freeofnew, "freeofnew", " used free on a block that new made", Own::none,
                "new and delete go together, and malloc and free: free runs no destructor, and may not take "
                "what new made",
                "what new made, delete frees: use delete in place of free"},
    Description{Failure::deleteofmalloc, "deleteofmalloc", " used delete on a block that malloc made",
                Own::none,
                "malloc and free go together, and new and delete: delete may not take what malloc made",
                "make the block with new in place of malloc, or free it with free"},
    Description{Failure::outofmemory, "outofmemory", " ran out of memory", Own::none,
                "new could not make a block: one far larger than the exercise needs was asked for, or blocks "
                "were made without end",
                "print the size given to each new[], and what each loop makes, with std::cout: no block an "
                "exercise needs is large, and a check refuses any larger than 64 MiB"},
    Description{Failure::threw, "threw", " threw an exception", Own::none,
                "nothing in this exercise needs to throw: find what throws, and why",
                "the exception's message, where it has one, after \"threw an exception:\", says what went "
                "wrong"},
    Description{Failure::exit, "exit", " ended the program, calling exit, instead of returning", Own::none,
                "exit ends the whole program, and the check with it: let the function return",
                "take out the call of exit"},
    Description{Failure::abort, "abort", " ended the program with abort (a failed assert does that too)",
                Own::none,
                "abort ends the program at once: if an assert failed, its condition says what did not hold",
                "the assert's message, under out:, names the condition that failed"},
    Description{Failure::terminate, "terminate", " ended the program through std::terminate", Own::none,
                "an exception left a function that may not throw (a noexcept one, or a destructor), or "
                "std::terminate was called: let the function return",
                "find what throws inside the noexcept function, or the call of std::terminate"},
    Description{Failure::signalled, "signalled",
                " was ended by a signal that it raised or was sent, not by a crash", Own::none,
                "a signal such as SIGALRM or SIGTERM ends the program where nothing handles it, and the "
                "check with it: let the function return",
                "find what sends the signal: a call of std::raise, kill or alarm"},
    Description{Failure::silent, "silent", " ended the program without returning", Own::none,
                "let the function return: a check cannot see what a function did if the program ends in it",
                "find what ends the program: a call of quick_exit or _Exit, or a signal raised"},
};

// The row of each failure is at its enumerator's place.
constexpr bool inorder()
{
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (static_cast<std::size_t>(descriptions.at(i).failure) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inorder() && descriptions.back().failure == Failure::silent,
              "every failure has its row, in the enum's order");

constexpr const Description &describe(Failure failure)
{
    return descriptions.at(static_cast<std::size_t>(failure));
}

} // namespace failures
