#include "checker.hpp"

#include "compiled.hpp"
#include "drawing.hpp"
#include "judge.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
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

// The program that holds an exercise's check, beside the checker.
std::filesystem::path programof(const exercise::Exercise &exercise)
{
#ifdef _WIN32
    const char *suffix = ".exe";
#else
    const char *suffix = "";
#endif
    return parent::ownfile().parent_path() / (std::string(exercise.program) + suffix);
}

// The fingerprint of the version of its exercise that a check program was
// compiled with, as it tells it; false if there is no such program, or it
// cannot tell.
bool builtwith(const std::filesystem::path &program, std::uint64_t &fingerprint)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(program, error)) {
        return false;
    }
    const parent::Ran ran = parent::runprogram({program.string(), "--fingerprint"}, std::chrono::seconds(30));
    if (!ran.started || ran.status != 0 || ran.output.size() < 16) {
        return false;
    }
    fingerprint = std::strtoull(ran.output.substr(0, 16).c_str(), nullptr, 16);
    return true;
}

// Builds the exercise's check program again, through the build it was built
// in, keeping the build's lines to itself: what the build tool and the
// compiler wrote if it failed, and nothing if it succeeded.
bool rebuilt(const exercise::Exercise &exercise, const checker::Build &build, std::string &output)
{
    std::vector<std::string> command{build.cmake, "--build", build.dir, "--target", exercise.program};
    if (*build.config != '\0') {
        command.insert(command.end(), {"--config", build.config});
    }
    parent::Ran ran = parent::runprogram(command, std::chrono::minutes(10));
    if (ran.started && ran.intime && ran.status == 0) {
        return true;
    }
    output = ran.started ? std::move(ran.output) : "cannot start " + std::string(build.cmake);
    return false;
}

// What the checker writes of an exercise that does not compile: the first
// error in the learner's file, and where it is one that the course teaches
// about, in the course's words.
std::string notcompiled(const exercise::Exercise &exercise, const std::string &output)
{
    std::string text = std::string(exercise.file) + ": does not compile\n";
    const std::optional<compiled::Error> error = compiled::firsterror(output, exercise.source, exercise.file);
    if (!error) {
        return text + wrapped("  error: ", "the build of its check failed, though the compiler names no line "
                                           "of " + std::string(exercise.file) + ": build it to see why") ;
    }
    text += wrapped("  error: ", error->where + ": " + error->message);
    if (!error->sentence.empty()) {
        text += wrapped("  hint: ", error->sentence + " (" + error->section + ")");
    }
    return text;
}

const char *const changedsince = ": changed since the checker was built: build again\n"
                                 "  (if the build fails, the compiler's error says why)\n";

// Shows how exercise `index` went: in full, with what the learner's code
// wrote, or as its verdict line alone; in full with the more direct hint
// too when `more`.  A check program whose exercise has changed since it was
// built is built again first, where it can be; an exercise changed since the
// build that cannot be built again is said to be, and not done.
bool show(const checker::Exercises &exercises, std::size_t index, const checker::Build &build, bool full,
          bool more = false)
{
    const exercise::Exercise &exercise = exercises.at(index);
    const std::filesystem::path checkerfile = parent::ownfile();
    std::filesystem::path program = checkerfile;
    std::size_t place = index;
    if (exercise.check == nullptr) {
        program = programof(exercise);
        place = 0;
        std::uint64_t compiled = 0;
        const bool known = builtwith(program, compiled);
        if (!known || checker::changed(exercise, compiled, checkerfile)) {
            // Only the file that the build compiles can be built again: not
            // one in a tree moved since the build.
            std::error_code error;
            const std::filesystem::path file = checker::located(exercise, checkerfile);
            const bool buildable = *build.cmake != '\0' && !file.empty() &&
                                   std::filesystem::equivalent(file, exercise.source, error);
            std::string output;
            if (buildable && !rebuilt(exercise, build, output)) {
                print(notcompiled(exercise, output));
                std::fflush(stdout);
                return false;
            }
            if (!buildable || !builtwith(program, compiled) || checker::changed(exercise, compiled, checkerfile)) {
                print(std::string(exercise.file) + changedsince);
                std::fflush(stdout);
                return false;
            }
        }
    } else if (*exercise.source != '\0' && checker::changed(exercise, exercise.fingerprint, checkerfile)) {
        print(std::string(exercise.file) + changedsince);
        std::fflush(stdout);
        return false;
    }
    const run::Run run = parent::run(program, place);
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

std::filesystem::path checker::located(const exercise::Exercise &exercise,
                                       const std::filesystem::path &checkerfile)
{
    std::error_code error;
    for (std::filesystem::path dir = checkerfile.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const std::filesystem::path candidate = dir / exercise.file;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
        if (dir == dir.parent_path()) {
            break;
        }
    }
    if (*exercise.source != '\0' && std::filesystem::is_regular_file(exercise.source, error)) {
        return exercise.source;
    }
    return {};
}

bool checker::changed(const exercise::Exercise &exercise, std::uint64_t compiled,
                      const std::filesystem::path &checkerfile)
{
    std::uint64_t now = 0;
    const std::filesystem::path file = located(exercise, checkerfile);
    return !file.empty() && fingerprintof(file, now) && now != compiled;
}

int checker::main(const Exercises &exercises, const std::vector<std::string_view> &arguments, const Build &build)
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
        const bool done = show(exercises, chosen(exercises, arguments[0]), build, true, more);
        print(done ? "1 of 1 done\n" : "0 of 1 done\n");
        return done ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::size_t done = 0;
    std::size_t firstnotdone = exercises.size();
    std::size_t unseen = exercises.size();
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (show(exercises, i, build, firstnotdone == exercises.size())) {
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
