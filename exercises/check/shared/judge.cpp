#include "shared/judge.hpp"

#include "shared/failures.hpp"
#include "shared/protocol.hpp"

namespace {

using failures::Failure;
using protocol::CallField;

// The fields of a call record that hold the call's own hints of this kind,
// the first and the more direct one.
struct Fields {
    CallField hint = CallField::count;
    CallField more = CallField::count;
};

Fields fieldsof(failures::Own own)
{
    switch (own) {
    case failures::Own::endless: return {CallField::endless, CallField::endlessmore};
    case failures::Own::crash: return {CallField::crash, CallField::crashmore};
    case failures::Own::readfreed: return {CallField::readfreed, CallField::readfreedmore};
    case failures::Own::doubledelete: return {CallField::doubledelete, CallField::doubledeletemore};
    case failures::Own::foreigndelete: return {CallField::foreigndelete, CallField::foreigndeletemore};
    case failures::Own::none: break;
    }
    return {};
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

judge::Outcome judge::outcome(const run::Result &run)
{
    const protocol::Sent sent = protocol::read(run.records, run.token);
    if (sent.verdict) {
        const auto &verdict = *sent.verdict;
        if (verdict[protocol::VerdictField::done] == "done") {
            return {true, "", "", "", ""};
        }
        return {false, verdict[protocol::VerdictField::saw], verdict[protocol::VerdictField::hint],
                verdict[protocol::VerdictField::more], verdict[protocol::VerdictField::drawing]};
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
    } else if (run.signalled) {
        failure = Failure::signalled;
    }
    const failures::Description &failed = failures::describe(failure);
    // Of the call, what it was given can still be drawn.
    Outcome judged{false, sent.call ? (*sent.call)[CallField::name] : "the check, before any call of yours,",
                   failed.hint, failed.more, sent.call ? (*sent.call)[CallField::drawing] : ""};
    judged.saw += failed.saw;
    if (failure == Failure::endless) {
        judged.saw += " " + inwords(run.limit);
    }
    // The call's own hints, where it gives them: its more direct one goes
    // with its own first one only.
    const Fields own = fieldsof(failed.own);
    if (sent.call && own.hint != CallField::count && !(*sent.call)[own.hint].empty()) {
        judged.hint = (*sent.call)[own.hint];
        if (!(*sent.call)[own.more].empty()) {
            judged.more = (*sent.call)[own.more];
        }
    }
    if (!detail.empty()) {
        judged.saw += failure == Failure::threw ? ": " + detail : " (" + detail + ")";
    }
    return judged;
}
