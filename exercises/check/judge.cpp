#include "judge.hpp"

#include "failures.hpp"
#include "protocol.hpp"

namespace {

using failures::Failure;
using protocol::CallField;

// The field of a call record that holds the call's own hint of this kind.
CallField fieldof(failures::Own own)
{
    switch (own) {
    case failures::Own::endless: return CallField::endless;
    case failures::Own::crash: return CallField::crash;
    case failures::Own::doubledelete: return CallField::doubledelete;
    case failures::Own::foreigndelete: return CallField::foreigndelete;
    case failures::Own::none: break;
    }
    return CallField::count;
}

} // namespace

std::string judge::inwords(std::chrono::milliseconds limit)
{
    const auto count = limit.count();
    if (count % 1000 != 0) {
        return std::to_string(count) + " milliseconds";
    }
    return std::to_string(count / 1000) + (count == 1000 ? " second" : " seconds");
}

judge::Outcome judge::judge(const run::Run &run)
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
    const failures::Description &failed = failures::describe(failure);
    Outcome outcome{false, sent.call ? (*sent.call)[CallField::name] : "the check, before any call of yours,",
                    failed.hint, failed.more};
    outcome.saw += failed.saw;
    if (failure == Failure::endless) {
        outcome.saw += " " + inwords(run.limit);
    }
    const CallField own = fieldof(failed.own);
    if (sent.call && own != CallField::count && !(*sent.call)[own].empty()) {
        outcome.hint = (*sent.call)[own];
        if (!(*sent.call)[CallField::more].empty()) {
            outcome.more = (*sent.call)[CallField::more];
        }
    }
    if (!detail.empty()) {
        outcome.saw += failure == Failure::threw ? ": " + detail : " (" + detail + ")";
    }
    return outcome;
}
