#include "runner/checker.hpp"

#include "course.hpp"
#include "runner/compiled.hpp"
#include "runner/files.hpp"
#include "runner/prepare.hpp"
#include "shared/drawing.hpp"
#include "shared/judge.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <thread>

namespace {

using checker::prepare;
using checker::Prepared;
using checker::program;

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
// than a line stays whole.)  Lines are `width` columns at most.
std::string wrapped(std::string_view mark, std::string_view text, std::size_t width = columns)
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
        if (started && line.size() + 1 + word.size() > width) {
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

// What the checker writes of an exercise that does not compile: the first
// error in the learner's file, and where it is one that the course teaches
// about, in the course's words.
// The last part of a path, after its last separator.
std::string filename(const std::string &path)
{
    return path.substr(path.find_last_of("/\\") + 1);
}

// The number a lesson page's name starts with, as in lessons/5-binding.md,
// or 0.
unsigned long pagenumber(std::string_view where)
{
    constexpr std::string_view folder = "lessons/";
    const std::size_t at = where.find(folder);
    return at == std::string_view::npos
               ? 0
               : std::strtoul(std::string(where.substr(at + folder.size())).c_str(), nullptr, 10);
}

// Where the course teaches a compile error's mistake, as a hint cites it:
// marked as ahead where that page comes after the exercise's own, as the
// checks' own hints mark it.
std::string cited(const exercise::Exercise &exercise, const std::string &section)
{
    for (const course::Row &row : course::rows) {
        if (std::string(exercise.file) == "exercises/" + std::string(row.name) + ".cpp" &&
            pagenumber(section) > pagenumber(row.page)) {
            return "(ahead: " + section + ")";
        }
    }
    return "(" + section + ")";
}

std::string notcompiled(const exercise::Exercise &exercise, const std::string &output)
{
    std::string text = std::string(exercise.file) + ": does not compile\n";
    const std::optional<compiled::Error> error = compiled::firsterror(output, exercise.source, exercise.file);
    if (!error) {
        return text + wrapped("  error: ", "the build of its check failed, though the compiler names no line "
                                           "of " +
                                               std::string(exercise.file) + ": build the target " +
                                               exercise.program + " to see why");
    }
    text += wrapped("  error: ", error->where + ": " + error->message);
    if (!error->sentence.empty()) {
        text += wrapped("  hint: ", error->sentence + " " + cited(exercise, error->section));
    }
    return text;
}

// Shows how exercise `index` went, as it was prepared: in full, with what
// the learner's code wrote, or as its verdict line alone; in full with the
// more direct hint too when `more`; or, when `full` is `untildone`, in full
// only if it is not done.  One that does not compile says so, one changed
// since the build that the checker could not build again says that, and
// one that is not there says how to bring it back; none of them is done.
// `self` is the checker as the learner started it.  Where the check was
// run already, `ran` is its run.
enum Full { line, infull, untildone };

// Shows how the check of exercise `index`, ready to run, went, as show()
// does: run now, or already (`ran`).  Where it is shown in full and not
// done, the call its verdict shows is replayed, and what it stored shown.
bool showrun(const exercise::Exercise &exercise, std::size_t index, std::string_view self,
             std::string_view symbolizer, Full full, bool more, const run::Result *ran)
{
    const bool own = exercise.check == nullptr;
    const parent::Check check{own ? program(exercise) : parent::ownfile(), own ? 0 : index};
    const run::Result run = ran != nullptr ? *ran : parent::runcheck(check.program, check.index);
    if (!run.started) {
        // As while another build makes the program again, say.
        print(std::string(exercise.file) + ": its check could not be started (" + filename(check.program) +
              "): if a build is running, let it end, then run the checker again\n");
        return false;
    }
    const judge::Outcome outcome = judge::outcome(run);
    const bool whole = full == infull || (full == untildone && !outcome.done);
    const replayed::Asked asked{more, std::string(self) + " " + std::to_string(index + 1) + " hint",
                                std::string(symbolizer)};
    print(checker::report(exercise, run, whole, more,
                          whole && !outcome.done ? replayed::replay(exercise, check, run, outcome, asked)
                                                 : replayed::Shown{}));
    return outcome.done;
}

bool show(const checker::Exercises &exercises, std::size_t index, const Prepared &prepared,
          std::string_view self, std::string_view symbolizer, Full full, bool more = false,
          const run::Result *ran = nullptr)
{
    const exercise::Exercise &exercise = exercises.at(index);
    bool done = false;
    if (prepared.stand == Prepared::missing) {
        print(std::string(exercise.file) + ": " + prepared.output + ": " + std::string(self) + " reset " +
              std::to_string(index + 1) + " puts it back as shipped\n");
    } else if (prepared.stand == Prepared::notcompiled) {
        print(notcompiled(exercise, prepared.output));
    } else if (prepared.stand == Prepared::outofdate) {
        print(std::string(exercise.file) + ": changed since the checker was built: build again\n"
                                           "  (if the build fails, the compiler's error says why)\n");
    } else {
        done = showrun(exercise, index, self, symbolizer, full, more, ran);
    }
    std::fflush(stdout);
    return done;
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

std::string checker::report(const exercise::Exercise &exercise, const run::Result &run, bool full, bool more,
                            const replayed::Shown &replay)
{
    const judge::Outcome outcome = judge::outcome(run);
    std::string text = std::string(exercise.file) + (outcome.done ? ": done\n" : ": not done\n");
    if (full) {
        text += showoutput(run.output, run.output.size() >= run::outputlimit);
        if (!outcome.done) {
            text += wrapped("  saw:  ", outcome.saw);
            text += drawing::draw(outcome.drawing, replay.steps);
            if (!replay.none.empty()) {
                text += wrapped("  ", "(" + replay.none + ")");
            }
            text += wrapped("  hint: ", outcome.hint);
            if (more) {
                text += wrapped("  more: ", outcome.more);
            }
        }
    }
    return text;
}

namespace {

// The end message's lines are a little shorter than the checker's others,
// as learners have always seen them.
constexpr std::size_t endcolumns = 77;

// What the checker writes when every exercise is done: what the course
// covered, from the exercises' rows (course.hpp), and where to go on.  Words
// that several exercises share are said once, where the first of them comes.
std::string theend(std::size_t count)
{
    std::vector<std::string_view> covered;
    for (const course::Row &row : course::rows) {
        if (std::find(covered.begin(), covered.end(), row.covered) == covered.end()) {
            covered.push_back(row.covered);
        }
    }
    std::string all;
    for (std::size_t i = 0; i < covered.size(); ++i) {
        if (i > 0) {
            all += covered.size() > 2 ? ", " : " ";
        }
        if (i > 0 && i + 1 == covered.size()) {
            all += "and ";
        }
        all += covered.at(i);
    }
    return "\n" + wrapped("",
                          "All " + std::to_string(count) + " done: that is the course.  You have " + all +
                              ".  Compare your answers with exercises/solutions/, each with why it works, "
                              "and read on where the course goes further, from lessons/8-machine.md on.",
                          endcolumns);
}

// Checks every exercise in lesson order, after building again what
// changed: of the first not done it shows what it saw and the hint, and the
// others get a line each; then, when all are done, what the course covered.
// How many are done, of them all.
std::size_t checkall(const checker::Exercises &exercises, const checker::Build &build, std::string_view self)
{
    std::vector<std::size_t> all(exercises.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = i;
    }
    // Another checker in the same build waits until this one has built
    // and run its checks, and then finds them built.
    const parent::Lock lock(checker::lockfile(build));
    const std::vector<Prepared> prepared = prepare(exercises, all, build);
    // The checks that can run, run side by side, then shown in order.
    std::vector<parent::Check> checks;
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (prepared.at(i).stand == Prepared::ready) {
            const bool own = exercises.at(i).check == nullptr;
            checks.push_back({own ? program(exercises.at(i)) : parent::ownfile(), own ? 0 : i});
        }
    }
    const std::vector<run::Result> runs = parent::runall(checks);
    std::size_t done = 0;
    std::size_t firstnotdone = exercises.size();
    std::size_t unseen = exercises.size();
    for (std::size_t i = 0, ran = 0; i < exercises.size(); ++i) {
        const bool ready = prepared.at(i).stand == Prepared::ready;
        if (show(exercises, i, prepared.at(i), self, build.symbolizer,
                 firstnotdone == exercises.size() ? infull : line, false,
                 ready ? &runs.at(ran++) : nullptr)) {
            ++done;
        } else if (firstnotdone == exercises.size()) {
            firstnotdone = i;
        } else if (unseen == exercises.size()) {
            unseen = i;
        }
    }
    if (unseen != exercises.size()) {
        print("(Each exercise after the first one not done gets its hint when you reach it;\n"
              "to see one now, give its number: " +
              std::string(self) + " " + std::to_string(unseen + 1) + ")\n");
    }
    if (done == exercises.size()) {
        print(theend(done));
    }
    return done;
}

// Checks every exercise, as checkall() does, and again each time an
// exercise file is saved with new content, until Ctrl-C ends it.  On a
// terminal the screen is cleared before each round, so that it shows the
// exercise to work on.
int watch(const checker::Exercises &exercises, const checker::Build &build, std::string_view self)
{
    const bool terminal = parent::terminal();
    for (;;) {
        // Taken before the build, so that a save while it runs is seen next.
        const std::vector<std::uint64_t> seen = checker::snapshot(exercises);
        if (terminal) {
            print("\033[H\033[2J");
        }
        const std::size_t done = checkall(exercises, build, self);
        print(std::to_string(done) + " of " + std::to_string(exercises.size()) +
              " done.  Watching the exercises: save one to check it again (Ctrl-C ends).\n");
        std::fflush(stdout);
        while (checker::snapshot(exercises) == seen) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }
}

} // namespace

int checker::main(const Exercises &exercises, const std::vector<std::string_view> &arguments,
                  const Build &build, std::string_view self)
{
    if (arguments.size() == 1 && arguments[0] == "watch") {
        return watch(exercises, build, self);
    }
    if (arguments.size() == 2 && arguments[0] == "reset" &&
        chosen(exercises, arguments[1]) < exercises.size()) {
        return checker::reset(exercises, chosen(exercises, arguments[1]));
    }
    const bool more = arguments.size() == 2 && arguments[1] == "hint";
    if (arguments.size() > 2 || (arguments.size() == 2 && !more) ||
        (!arguments.empty() && chosen(exercises, arguments[0]) == exercises.size())) {
        const std::string usage =
            "usage: exercises [N [hint] | watch | reset N]\nChecks every exercise, or with N (1 to " +
            std::to_string(exercises.size()) +
            ") exercise N alone, with its hint,\nand with hint a more direct one too.  watch checks again "
            "each time an\nexercise is saved; reset N puts exercise N back as shipped, keeping yours.\n";
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    if (!arguments.empty()) {
        const std::size_t index = chosen(exercises, arguments[0]);
        const parent::Lock lock(checker::lockfile(build));
        const bool done = show(exercises, index, prepare(exercises, {index}, build).at(index), self,
                               build.symbolizer, infull, more);
        print(done ? "1 of 1 done\n" : "0 of 1 done\n");
        return done ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const std::size_t done = checkall(exercises, build, self);
    print(std::to_string(done) + " of " + std::to_string(exercises.size()) + " done\n");
    return done == exercises.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
