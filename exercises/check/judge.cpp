#include "judge.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using protocol::CallField;
using protocol::Failure;

// What is seen of a call that failed in each way, and the hint, unless the
// call gives its own in the field named.
struct FailureText {
    Failure failure = Failure::silent;
    const char *saw = "";
    std::optional<CallField> ownhint;
    const char *hint = "";
};

constexpr std::array failuretexts = {
    FailureText{
        Failure::endless, " did not return within 3 seconds", CallField::endless,
        "an endless loop, or a recursion that never stops?  See what ends each loop and each recursion, "
        "and whether it can happen"},
    FailureText{
        Failure::crash, " crashed", CallField::crash,
        "a crash most often comes from going through a pointer that is null, freed or never set, or from "
        "a recursion that never stops"},
    FailureText{Failure::overflow, " overflowed the stack, and crashed", std::nullopt,
                "a function that calls itself must come to a call where it does not, and this one never did"},
    FailureText{Failure::doubledelete, " deleted a block that had already been deleted",
                CallField::doubledelete,
                "delete each block once: after delete p, p still holds the address, but the block is gone"},
    FailureText{Failure::foreigndelete, " deleted something that new did not make", CallField::foreigndelete,
                "delete only what new made: a local variable, a parameter or a static ends by itself"},
    FailureText{Failure::arrayofsingle, " used delete[] on a block that new made, not new[]", std::nullopt,
                "delete[] is for what new[] makes; what new makes, delete frees"},
    FailureText{Failure::singleofarray, " used delete on a block that new[] made", std::nullopt,
                "what new[] makes, delete[] frees; delete is for what new makes"},
    FailureText{Failure::threw, " threw an exception", std::nullopt,
                "nothing in this exercise needs to throw: find what throws, and why"},
    FailureText{Failure::exit, " ended the program, calling exit, instead of returning", std::nullopt,
                "exit ends the whole program, and the check with it: let the function return"},
    FailureText{Failure::abort, " ended the program with abort (a failed assert does that too)", std::nullopt,
                "abort ends the program at once: if an assert failed, its condition says what did not hold"},
    FailureText{Failure::terminate, " ended the program through std::terminate", std::nullopt,
                "an exception left a function that may not throw (a noexcept one, or a destructor), or "
                "std::terminate was called: let the function return"},
    FailureText{Failure::silent, " ended the program without returning", std::nullopt,
                "let the function return: a check cannot see what a function did if the program ends in it"},
};
static_assert(failuretexts.size() == protocol::count<Failure>, "every failure has its words");

} // namespace

judge::Outcome judge::judge(const child::Run &run)
{
    const protocol::Sent sent = protocol::read(run.records);
    if (sent.verdict) {
        const auto &verdict = *sent.verdict;
        if (verdict[protocol::VerdictField::done] == "done") {
            return {true, "", ""};
        }
        return {false, verdict[protocol::VerdictField::saw], verdict[protocol::VerdictField::hint]};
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
                    failed.hint};
    outcome.saw += failed.saw;
    if (sent.call && failed.ownhint && !(*sent.call)[*failed.ownhint].empty()) {
        outcome.hint = (*sent.call)[*failed.ownhint];
    }
    if (!detail.empty()) {
        outcome.saw += failure == Failure::threw ? ": " + detail : " (" + detail + ")";
    }
    return outcome;
}
