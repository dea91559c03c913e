// The replay as a verdict shows it (steps.hpp).
#include "shared/steps.hpp"

#include "shared/split.hpp"

#include <algorithm>

namespace {

// How many steps are shown after the first wrong one, and in all where none
// is wrong, unless all are asked for.
constexpr std::size_t after = 3;
constexpr std::size_t most = 12;

// `text` cut to `width` columns, marked where it is cut.
std::string fitted(std::string text, std::size_t width)
{
    if (text.size() > width) {
        text.resize(width > 3 ? width - 3 : 0);
        text += "...";
    }
    return text;
}

// `text` after `mark`, in lines of at most `width` columns, the lines after
// the first indented as far as the mark.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the mark, then what follows it
std::string folded(std::string_view mark, std::string_view text, std::size_t width)
{
    std::string out;
    std::string line(mark);
    for (const std::string_view word : strings::split(text, ' ')) {
        if (line.size() > mark.size() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = std::string(mark.size(), ' ');
        }
        line += (line.size() > mark.size() ? " " : "") + std::string(word);
    }
    return out + line + "\n";
}

// The lines of step number `index`, its line of the learner's where known.
std::string stepped(const steps::Step &step, std::size_t index, const std::optional<steps::Where> &where)
{
    std::string number = std::to_string(index + 1) + ".";
    number.resize(std::max<std::size_t>(number.size() + 1, 4), ' ');
    std::string text;
    for (std::size_t c = 0; c < step.changes.size(); ++c) {
        std::string line = std::string(step.wrong && c == 0 ? "  > " : "    ") +
                           (c == 0 ? number : std::string(number.size(), ' '));
        std::string change = step.changes.at(c);
        change.resize(std::max<std::size_t>(change.size(), 24), ' ');
        line += change;
        if (c == 0 && where) {
            line += "  line " + std::to_string(where->line) + ": " + where->text;
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += fitted(line, 80) + "\n";
    }
    if (step.wrong) {
        text += folded("         wrong: ", step.why, 80);
    }
    return text;
}

} // namespace

std::string steps::shown(const Replay &replay, const std::vector<std::optional<Where>> &where, bool all,
                         std::string_view more)
{
    if (replay.steps.empty()) {
        return "  what the call stored: nothing, in any box the drawing shows\n";
    }
    std::size_t count = replay.steps.size();
    if (!all) {
        count = std::min(count, replay.firstwrong ? *replay.firstwrong + 1 + after : most);
    }
    std::string text = "  what the call stored, in order:\n";
    for (std::size_t i = 0; i < count; ++i) {
        text += stepped(replay.steps.at(i), i, i < where.size() ? where.at(i) : std::nullopt);
    }
    if (!replay.firstwrong && replay.compared) {
        text += folded("    (",
                       "no step here is wrong in itself: done would make a store, or a delete, that "
                       "this call never makes)",
                       80);
    }
    if (count < replay.steps.size()) {
        const std::size_t left = replay.steps.size() - count;
        text += "    (" + std::to_string(left) + (left == 1 ? " more step: " : " more steps: ") +
                std::string(more) + " shows them all)\n";
    }
    if (!replay.then.empty()) {
        text += folded("    then ", "the call " + replay.then, 80);
    }
    if (replay.ended == "capped") {
        text += "    (and more: past so many steps, the replay stops)\n";
    }
    return text;
}

std::string steps::noreplay(std::string_view ended)
{
    if (ended == "handler") {
        return "no replay of the call: your code changes what handles a crash's signals, which the replay "
               "needs for itself";
    }
    if (ended == "thread") {
        return "no replay of the call: a store came from another thread";
    }
    if (ended == "large") {
        return "no replay of the call: it made a block larger than a page, whose stores the replay cannot "
               "see";
    }
    if (ended == "cannot") {
        return "no replay of the call: on this platform the checker cannot stop after each store";
    }
    if (ended.empty()) {
        return "no replay of the call: it did not come back while replayed";
    }
    return "";
}
