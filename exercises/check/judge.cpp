#include "judge.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using protocol::CallField;
using protocol::Failure;

// What is seen of a call that failed in each way, and the hint, unless the
// call gives its own in the field named; and the more direct hint, unless
// the call gives its own with its own hint.
struct FailureText {
    Failure failure = Failure::silent;
    const char *saw = "";
    std::optional<CallField> ownhint;
    const char *hint = "";
    const char *more = "";
};

constexpr std::array failuretexts = {
    FailureText{
        Failure::endless, " did not return within 3 seconds", CallField::endless,
        "an endless loop, or a recursion that never stops?  See what ends each loop and each recursion, "
        "and whether it can happen",
        "print what each loop's condition reads, each time round, with std::cout: the lines show under out:"},
    FailureText{
        Failure::crash, " crashed", CallField::crash,
        "a crash most often comes from going through a pointer that is null, freed or never set, or from "
        "a recursion that never stops",
        "print each pointer before going through it, with std::cout: the last line under out: is the last "
        "that ran"},
    FailureText{Failure::overflow, " overflowed the stack, and crashed", std::nullopt,
                "a function that calls itself must come to a call where it does not, and this one never did",
                "find the call that should end the recursion, and why it is never reached"},
    FailureText{Failure::readfreed, " read a node after deleting it, went through what it read, and crashed",
                std::nullopt,
                "once deleted, a block is gone, and what it held with it: read what is needed of it before "
                "the delete (README: \"Where real code moves a caller's pointer: a linked list\", on who "
                "owns the nodes)",
                "keep what you need of a node (its next) where it goes, then delete the node"},
    FailureText{Failure::wrotefreed, " wrote into a block after deleting it", std::nullopt,
                "once deleted, a block is no longer the program's: a pointer to it still holds its address, "
                "but nothing may be stored there (README: \"Who owns the ints\")",
                "look for a store through a pointer after the delete of what it points to: store before the "
                "delete, or not at all"},
    FailureText{Failure::doubledelete, " deleted a block that had already been deleted",
                CallField::doubledelete,
                "delete each block once: after delete p, p still holds the address, but the block is gone",
                "find the two deletes that reach the same block, and keep the one after its last use"},
    FailureText{Failure::foreigndelete, " deleted something that new did not make", CallField::foreigndelete,
                "delete only what new made: a local variable, a parameter or a static ends by itself",
                "find what the deleted pointer points to, and where that was made"},
    FailureText{Failure::arrayofsingle, " used delete[] on a block that new made, not new[]", std::nullopt,
                "delete[] is for what new[] makes; what new makes, delete frees",
                "free a block in the form that made it: new and delete, new[] and delete[]"},
    FailureText{Failure::singleofarray, " used delete on a block that new[] made", std::nullopt,
                "what new[] makes, delete[] frees; delete is for what new makes",
                "free a block in the form that made it: new and delete, new[] and delete[]"},
    FailureText{Failure::freeofnew, " used free on a block that new made", std::nullopt,
                "new and delete go together, and malloc and free: free runs no destructor, and may not take "
                "what new made (README: \"Who owns the ints\")",
                "what new made, delete frees: use delete in place of free"},
    FailureText{Failure::deleteofmalloc, " used delete on a block that malloc made", std::nullopt,
                "malloc and free go together, and new and delete: delete may not take what malloc made "
                "(README: \"Who owns the ints\")",
                "make the block with new in place of malloc, or free it with free"},
    FailureText{Failure::threw, " threw an exception", std::nullopt,
                "nothing in this exercise needs to throw: find what throws, and why",
                "the exception's message, after \"threw an exception:\", says what threw"},
    FailureText{Failure::exit, " ended the program, calling exit, instead of returning", std::nullopt,
                "exit ends the whole program, and the check with it: let the function return",
                "take out the call of exit"},
    FailureText{Failure::abort, " ended the program with abort (a failed assert does that too)", std::nullopt,
                "abort ends the program at once: if an assert failed, its condition says what did not hold",
                "the assert's message, under out:, names the condition that failed"},
    FailureText{Failure::terminate, " ended the program through std::terminate", std::nullopt,
                "an exception left a function that may not throw (a noexcept one, or a destructor), or "
                "std::terminate was called: let the function return",
                "find what throws inside the noexcept function, or the call of std::terminate"},
    FailureText{Failure::silent, " ended the program without returning", std::nullopt,
                "let the function return: a check cannot see what a function did if the program ends in it",
                "find what ends the program: a call of quick_exit or _Exit, or a signal raised"},
};
static_assert(failuretexts.size() == protocol::count<Failure>, "every failure has its words");

} // namespace

judge::Outcome judge::judge(const child::Run &run)
{
    const protocol::Sent sent = protocol::read(run.records);
    if (sent.verdict) {
        const auto &verdict = *sent.verdict;
        if (verdict[protocol::VerdictField::done] == "done") {
            return {true, "", "", ""};
        }
        return {false, verdict[protocol::VerdictField::saw], verdict[protocol::VerdictField::hint],
                verdict[protocol::VerdictField::more]};
    }
    // The check reached no verdict: how it failed, in its own words if it
    // could send them, else as the system tells.
    Failure failure = Failure::silent;
    std::string detail = run.how;
    if (sent.failure) {
        failure = protocol::failurenamed((*sent.failure)[protocol::FailureField::failure]);
        detail = (*sent.failure)[protocol::FailureField::detail];
    } else if (!run.intime) {
        failure = Failure::endless;
        detail.clear();
    } else if (run.crashed) {
        failure = Failure::crash;
    }
    const FailureText &failed =
        *std::find_if(failuretexts.begin(), failuretexts.end(),
                      [failure](const FailureText &text) { return text.failure == failure; });
    Outcome outcome{false, sent.call ? (*sent.call)[CallField::name] : "the check, before any call of yours,",
                    failed.hint, failed.more};
    outcome.saw += failed.saw;
    if (sent.call && failed.ownhint && !(*sent.call)[*failed.ownhint].empty()) {
        outcome.hint = (*sent.call)[*failed.ownhint];
        if (!(*sent.call)[CallField::more].empty()) {
            outcome.more = (*sent.call)[CallField::more];
        }
    }
    if (!detail.empty()) {
        outcome.saw += failure == Failure::threw ? ": " + detail : " (" + detail + ")";
    }
    return outcome;
}
