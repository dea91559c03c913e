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
#include "child.hpp"
#include "exercises.hpp"
#include "judge.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using check::exercises;

// Of the learner's output, this many lines are shown.
constexpr std::size_t outputlines = 20;

void print(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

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
        print("  out:  ");
        print(line);
        print("\n");
        ++shown;
    }
    if (cut) {
        print("  out:  (more, not shown)\n");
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
        print(exercises.at(index).file);
        print(": changed since the checker was built: build again (if the build fails, the compiler's "
              "error says why)\n");
        std::fflush(stdout);
        return false;
    }
    const child::Run run = child::run(index);
    const judge::Outcome outcome = judge::judge(run);
    print(exercises.at(index).file);
    print(outcome.done ? ": done\n" : ": not done\n");
    if (full) {
        showoutput(run.output, run.output.size() >= child::outputlimit);
        if (!outcome.done) {
            print("  saw:  " + outcome.saw + "\n");
            print("  hint: " + outcome.hint + "\n");
            if (more) {
                print("  more: " + outcome.more + "\n");
            }
        }
    }
    std::fflush(stdout);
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
        const std::string usage = "usage: exercises [N [hint]]\nChecks every exercise, or with N (1 to " +
                                  std::to_string(exercises.size()) +
                                  ") exercise N alone, with its hint, and with hint a more direct one too.\n";
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    if (!arguments.empty()) {
        const bool done = show(chosen(arguments[0]), true, more);
        print(done ? "1 of 1 done\n" : "0 of 1 done\n");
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
        print("(Each exercise after the first one not done gets its hint when you reach it; to see one now, "
              "give its number: build/exercises " +
              std::to_string(unseen + 1) + ")\n");
    }
    print(std::to_string(done) + " of " + std::to_string(exercises.size()) + " done\n");
    return done == exercises.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
