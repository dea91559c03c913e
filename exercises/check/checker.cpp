#include "checker.hpp"

#include "drawing.hpp"
#include "judge.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// Of the learner's output, this many lines are shown, as the hints for an
// endless loop and a crash tell (failures.hpp).
constexpr std::size_t outputlines = 20;

// The checker's lines fit a terminal this wide.
constexpr std::size_t columns = 80;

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
std::string showoutput(const std::string &output, bool cut)
{
    std::string shown;
    std::size_t count = 0;
    for (std::string &line : lines(output)) {
        if (count == outputlines) {
            cut = true;
            break;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        shown += "  out:  " + line + "\n";
        ++count;
    }
    if (cut && !output.empty()) {
        shown += "  out:  (more, not shown)\n";
    }
    return shown;
}

// `text` in lines that fit the terminal, broken between words: the first
// after `mark`, such as "  hint: ", the others under it.  (A word longer
// than a line stays whole.)
std::string wrapped(std::string_view mark, std::string_view text)
{
    std::string all;
    std::string line(mark);
    const auto flush = [&all, &line] {
        line.erase(line.find_last_not_of(' ') + 1);
        all += line + "\n";
    };
    bool started = false; // the line holds a word
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (started && line.size() + 1 + word.size() > columns) {
            flush();
            line.assign(mark.size(), ' ');
            started = false;
        }
        // Of a sentence's two blanks, the second is an empty word: it goes
        // where it falls within a line, not at a line's start.
        if (started) {
            line += ' ';
        }
        line += word;
        started = started || !word.empty();
    }
    flush();
    return all;
}

// The fingerprint of the file at `path`, if it can be read.
bool fingerprintof(const std::filesystem::path &path, std::uint64_t &fingerprint)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return false;
    }
    fingerprint = exercise::fingerprint(
        reinterpret_cast<const unsigned char *>(content.data()), // NOLINT(*-reinterpret-cast)
        content.size());
    return true;
}

// Shows how exercise `index` went: in full, with what the learner's code
// wrote, or as its verdict line alone; in full with the more direct hint
// too when `more`.  An exercise changed since the build is said to be, and
// not done.
bool show(const checker::Exercises &exercises, std::size_t index, bool full, bool more = false)
{
    const exercise::Exercise &exercise = exercises.at(index);
    if (checker::changed(exercise, parent::ownfile())) {
        print(exercise.file);
        print(": changed since the checker was built: build again\n"
              "  (if the build fails, the compiler's error says why)\n");
        std::fflush(stdout);
        return false;
    }
    const run::Run run = parent::run(parent::ownfile(), index);
    print(checker::report(exercise, run, full, more));
    std::fflush(stdout);
    return judge::judge(run).done;
}

// The exercise an argument names, by number or by file, or exercises.size().
std::size_t chosen(const checker::Exercises &exercises, std::string_view argument)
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

parent::Checks checker::checksof(const Exercises &exercises)
{
    parent::Checks checks;
    for (const exercise::Exercise &exercise : exercises) {
        checks.push_back(exercise.check);
    }
    return checks;
}

std::string checker::report(const exercise::Exercise &exercise, const run::Run &run, bool full, bool more)
{
    const judge::Outcome outcome = judge::judge(run);
    std::string text = std::string(exercise.file) + (outcome.done ? ": done\n" : ": not done\n");
    if (full) {
        text += showoutput(run.output, run.output.size() >= run::outputlimit);
        if (!outcome.done) {
            text += wrapped("  saw:  ", outcome.saw);
            text += drawing::draw(outcome.drawing);
            text += wrapped("  hint: ", outcome.hint);
            if (more) {
                text += wrapped("  more: ", outcome.more);
            }
        }
    }
    return text;
}

bool checker::changed(const exercise::Exercise &exercise, const std::filesystem::path &checkerfile)
{
    if (*exercise.source == '\0') {
        return false;
    }
    std::uint64_t now = 0;
    bool found = false;
    std::error_code error;
    for (std::filesystem::path dir = checkerfile.parent_path(); !found && !dir.empty();
         dir = dir.parent_path()) {
        const std::filesystem::path candidate = dir / exercise.file;
        found = std::filesystem::is_regular_file(candidate, error) && fingerprintof(candidate, now);
        if (dir == dir.parent_path()) {
            break;
        }
    }
    if (!found) {
        found = fingerprintof(exercise.source, now);
    }
    return found && now != exercise.fingerprint;
}

int checker::main(const Exercises &exercises, const std::vector<std::string_view> &arguments)
{
    const bool more = arguments.size() == 2 && arguments[1] == "hint";
    if (arguments.size() > 2 || (arguments.size() == 2 && !more) ||
        (!arguments.empty() && chosen(exercises, arguments[0]) == exercises.size())) {
        const std::string usage =
            "usage: exercises [N [hint]]\nChecks every exercise, or with N (1 to " +
            std::to_string(exercises.size()) +
            ") exercise N alone, with its hint,\nand with hint a more direct one too.\n";
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    if (!arguments.empty()) {
        const bool done = show(exercises, chosen(exercises, arguments[0]), true, more);
        print(done ? "1 of 1 done\n" : "0 of 1 done\n");
        return done ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::size_t done = 0;
    std::size_t firstnotdone = exercises.size();
    std::size_t unseen = exercises.size();
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (show(exercises, i, firstnotdone == exercises.size())) {
            ++done;
        } else if (firstnotdone == exercises.size()) {
            firstnotdone = i;
        } else if (unseen == exercises.size()) {
            unseen = i;
        }
    }
    if (unseen != exercises.size()) {
        print("(Each exercise after the first one not done gets its hint when you reach it;\n"
              "to see one now, give its number: build/exercises " +
              std::to_string(unseen + 1) + ")\n");
    }
    print(std::to_string(done) + " of " + std::to_string(exercises.size()) + " done\n");
    return done == exercises.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
