// The exercises' checker, build/exercises: checks every exercise in lesson
// order and says of each that it is done or not.  Of the first one not done
// it also says what it saw and a hint for the mistake behind it; the ones
// after it get their hints once the learner reaches them, or when asked for
// by number (build/exercises 3), and a more direct hint when asked for that
// too (build/exercises 3 hint).  An exercise whose file has changed since
// the checker was built is not checked: its verdict would be the old
// version's.  Exits with 0 when every exercise checked is done, else with 1.
//
// Each check runs in a child process, with a time limit (child.hpp), and
// sends what it learns through a pipe of its own (protocol.hpp); the verdict
// is made of that (judge.hpp).  The learner's own output comes back through
// another pipe, to be shown apart from the verdicts.
#include "check.hpp"
#include "child.hpp"
#include "judge.hpp"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using check::exercises;

// Of the learner's output, this many lines are shown.
constexpr std::size_t outputlines = 20;

std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

// The learner's output, each line marked as such.
void showoutput(const std::string &output, bool cut)
{
    if (output.empty()) {
        return;
    }
    std::size_t shown = 0;
    for (std::string &line : lines(output)) {
        if (shown == outputlines) {
            cut = true;
            break;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::cout << "  out:  " << line << '\n';
        ++shown;
    }
    if (cut) {
        std::cout << "  out:  (more, not shown)\n";
    }
}

// Whether exercise `index`'s file has changed since the checker was built:
// whether it was written after the checker's own file, which the build
// writes only once every check has compiled.  (A build that failed leaves
// the checker as the last good build made it.)  Where either time cannot be
// read, the file counts as unchanged.
bool changed(std::size_t index)
{
    static const std::filesystem::path own = child::ownfile();
    std::error_code error;
    const auto built = std::filesystem::last_write_time(own, error);
    if (error) {
        return false;
    }
    const auto written = std::filesystem::last_write_time(exercises.at(index).source(), error);
    return !error && written > built;
}

// Shows how exercise `index` went: in full, with what the learner's code
// wrote, or as its verdict line alone; in full with the more direct hint
// too when `more`.  An exercise changed since the build is said to be, and
// not done.
bool show(std::size_t index, bool full, bool more = false)
{
    if (changed(index)) {
        std::cout << exercises.at(index).file
                  << ": changed since the checker was built: build again (if the build fails, the "
                     "compiler's error says why)\n";
        std::cout.flush();
        return false;
    }
    const child::Run run = child::run(index);
    const judge::Outcome outcome = judge::judge(run);
    std::cout << exercises.at(index).file << (outcome.done ? ": done\n" : ": not done\n");
    if (full) {
        showoutput(run.output, run.output.size() >= child::outputlimit);
        if (!outcome.done) {
            std::cout << "  saw:  " << outcome.saw << "\n"
                      << "  hint: " << outcome.hint << "\n";
            if (more) {
                std::cout << "  more: " << outcome.more << "\n";
            }
        }
    }
    std::cout.flush();
    return outcome.done;
}

// The exercise an argument names, by number or by file, or exercises.size().
std::size_t chosen(std::string_view argument)
{
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const std::string_view file = exercises.at(i).file;
        if (argument == std::to_string(i + 1) || argument == file ||
            argument == file.substr(file.find('/') + 1)) {
            return i;
        }
    }
    return exercises.size();
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    child::enter(arguments);
    const bool more = arguments.size() == 2 && arguments[1] == "hint";
    if (arguments.size() > 2 || (arguments.size() == 2 && !more) ||
        (!arguments.empty() && chosen(arguments[0]) == exercises.size())) {
        std::cerr << "usage: exercises [N [hint]]\n"
                  << "Checks every exercise, or with N (1 to " << exercises.size()
                  << ") exercise N alone, with its hint, and with hint a more direct one too.\n";
        return 2;
    }
    if (!arguments.empty()) {
        const bool done = show(chosen(arguments[0]), true, more);
        std::cout << (done ? 1 : 0) << " of 1 done" << std::endl;
        return done ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::size_t done = 0;
    std::size_t firstnotdone = exercises.size();
    std::size_t unseen = exercises.size();
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (show(i, firstnotdone == exercises.size())) {
            ++done;
        } else if (firstnotdone == exercises.size()) {
            firstnotdone = i;
        } else if (unseen == exercises.size()) {
            unseen = i;
        }
    }
    if (unseen != exercises.size()) {
        std::cout << "(Each exercise after the first one not done gets its hint when you reach it; to "
                     "see one now, give its number: build/exercises "
                  << unseen + 1 << ")\n";
    }
    std::cout << done << " of " << exercises.size() << " done" << std::endl;
    return done == exercises.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
