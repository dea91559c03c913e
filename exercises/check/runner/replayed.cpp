#include "runner/replayed.hpp"

#include "runner/parent.hpp"
#include "shared/failures.hpp"
#include "shared/protocol.hpp"
#include "shared/split.hpp"
#include "shared/steps.hpp"

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

namespace {

// A replay stores tens of times, at tens of microseconds each: far within
// this, unless the call loops, which the verdict has said already.
constexpr std::chrono::milliseconds replaylimit{1000};

// The lines of the file the check was compiled with.
std::vector<std::string> lines(const std::string &file)
{
    std::vector<std::string> all;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        all.push_back(line);
    }
    return all;
}

std::string trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return "";
    }
    return std::string(text.substr(start, text.find_last_not_of(" \t") - start + 1));
}

// Where each of `offsets` is, as "file:line", by the symbolizer: llvm's, or
// one that speaks as addr2line does.  Empty for one it cannot place.
std::map<std::string, std::string> symbolized(std::string_view symbolizer, const std::string &program,
                                              const std::vector<std::string> &offsets)
{
    std::map<std::string, std::string> where;
    if (symbolizer.empty() || offsets.empty()) {
        return where;
    }
    std::vector<std::string> arguments{std::string(symbolizer)};
    if (symbolizer.find("llvm-symbolizer") != std::string_view::npos) {
        arguments.insert(arguments.end(),
                         {"--obj=" + program, "--output-style=GNU", "--functions=none", "--no-inlines"});
    } else {
        arguments.insert(arguments.end(), {"-e", program});
    }
    for (const std::string &offset : offsets) {
        arguments.push_back("0x" + offset);
    }
    const parent::Ran ran = parent::runprogram(arguments, std::chrono::seconds(10));
    if (!ran.started || !ran.intime || ran.status != 0) {
        return where;
    }
    const std::vector<std::string_view> answers = strings::split(ran.output, '\n');
    for (std::size_t i = 0; i < offsets.size() && i < answers.size(); ++i) {
        where[offsets.at(i)] = trimmed(answers.at(i));
    }
    return where;
}

// The line of the learner's file that `answer` ("file:line", or
// "file:line:column") names, or 0 where it names another file.
std::size_t lineof(std::string_view answer, const exercise::Exercise &exercise)
{
    // addr2line may add " (discriminator 1)", which tells apart code of
    // one line.
    std::string_view place = answer.substr(0, answer.find(" ("));
    std::size_t colon = place.rfind(':');
    if (colon == std::string_view::npos) {
        return 0;
    }
    std::size_t number = 0;
    for (int parts = 0; parts < 2 && colon != std::string_view::npos; ++parts) {
        const std::string_view digits = place.substr(colon + 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
            break;
        }
        number = std::stoul(std::string(digits));
        place = place.substr(0, colon);
        colon = place.rfind(':');
    }
    const std::string_view source = exercise.source;
    const std::string_view file = exercise.file;
    const bool learners =
        place == source || (place.size() > file.size() && place.substr(place.size() - file.size()) == file &&
                            place[place.size() - file.size() - 1] == '/');
    return learners ? number : 0;
}

// The number of the call to replay, from what the first run sent: the last
// whose boxes were watched, where the check reached a verdict (a check may
// make calls of its own after it), else the last call made; or none.
std::optional<std::size_t> tocall(const protocol::Sent &sent)
{
    if (!sent.verdict) {
        return sent.calls - 1;
    }
    const std::string &watched = (*sent.verdict)[protocol::VerdictField::watched];
    if (watched.empty()) {
        return std::nullopt;
    }
    return std::stoul(watched);
}

// Where each step of `replay` was, in the learner's file, as far as the
// symbolizer can tell.
std::vector<std::optional<steps::Where>> found(const steps::Replay &replay,
                                               const exercise::Exercise &exercise, const std::string &program,
                                               std::string_view symbolizer)
{
    std::vector<std::string> offsets;
    for (const steps::Step &step : replay.steps) {
        for (const std::string &frame : step.frames) {
            if (!frame.empty()) {
                offsets.push_back(frame);
            }
        }
    }
    const std::map<std::string, std::string> where = symbolized(symbolizer, program, offsets);
    const std::vector<std::string> text = lines(exercise.source);
    std::vector<std::optional<steps::Where>> all;
    for (const steps::Step &step : replay.steps) {
        std::optional<steps::Where> at;
        for (const std::string &frame : step.frames) {
            const auto answer = where.find(frame);
            const std::size_t line = answer == where.end() ? 0 : lineof(answer->second, exercise);
            if (line != 0) {
                at = steps::Where{line, line <= text.size() ? trimmed(text.at(line - 1)) : ""};
                break;
            }
        }
        all.push_back(at);
    }
    return all;
}

} // namespace

replayed::Shown replayed::replay(const exercise::Exercise &exercise, const parent::Check &check,
                                 const run::Result &first, const judge::Outcome &outcome, const Asked &asked)
{
    const protocol::Sent sent = protocol::read(first.records, first.token);
    if (sent.calls == 0) {
        return {};
    }
    if (sent.replayed) {
        return {"", steps::noreplay((*sent.replayed)[protocol::ReplayedField::how])};
    }
    const std::optional<std::size_t> call = tocall(sent);
    if (!call) {
        return {};
    }
    const run::Result again = parent::runcheck(check.program, check.index, replaylimit, *call);
    const protocol::Sent seen = protocol::read(again.records, again.token);
    if (!again.started || (!seen.watch && !seen.replayed)) {
        // The call was never replayed: not one whose boxes its check makes.
        return {};
    }
    steps::Replay replay = steps::read(seen, outcome.drawing);
    if (seen.failure) {
        const failures::Failure failure =
            protocol::failurenamed((*seen.failure)[protocol::FailureField::failure]);
        replay.then = trimmed(failures::describe(failure).saw);
    } else if (replay.ended.empty()) {
        replay.then = "did not return";
    }
    // Where the replay could not follow the call, what it saw of it is
    // not all the call stored: none of it is shown.
    const std::string none = replay.ended.empty() ? "" : steps::noreplay(replay.ended);
    if (!none.empty()) {
        return {"", none};
    }
    return {
        steps::shown(replay, found(replay, exercise, check.program, asked.symbolizer), asked.all, asked.more),
        none};
}
