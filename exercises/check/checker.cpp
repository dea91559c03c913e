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
#include <thread>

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

// The fingerprint of the version of its exercise that each of the check
// programs of `which` was compiled with, as it tells it, all asked side by
// side; none where there is no such program, or it cannot tell.
std::vector<std::optional<std::uint64_t>> builtwith(const checker::Exercises &exercises,
                                                    const std::vector<std::size_t> &which)
{
    std::vector<std::vector<std::string>> commands;
    std::vector<std::size_t> asked;
    for (const std::size_t index : which) {
        const std::filesystem::path program = programof(exercises.at(index));
        std::error_code error;
        if (exercises.at(index).check == nullptr && std::filesystem::is_regular_file(program, error)) {
            commands.push_back({program.string(), "--fingerprint"});
            asked.push_back(index);
        }
    }
    const std::vector<parent::Ran> ran = parent::runprograms(commands, std::chrono::seconds(30));
    std::vector<std::optional<std::uint64_t>> fingerprints(exercises.size());
    for (std::size_t i = 0; i < ran.size(); ++i) {
        if (ran.at(i).started && ran.at(i).status == 0 && ran.at(i).output.size() >= 16) {
            fingerprints.at(asked.at(i)) = std::strtoull(ran.at(i).output.substr(0, 16).c_str(), nullptr, 16);
        }
    }
    return fingerprints;
}

// Where an exercise stands before its check is run.
struct Prepared {
    enum Stand { ready, notcompiled, changed } stand = ready;
    std::string output; // where it does not compile, what the build wrote
};

// The arguments after which the build tool goes on building what it can
// after an error, for the generators that take them: one build, then, tells
// of every exercise that does not compile.
std::vector<std::string> keepgoing(std::string_view generator)
{
    if (generator.find("Ninja") != std::string_view::npos) {
        return {"--", "-k", "0"};
    }
    if (generator.find("Makefiles") != std::string_view::npos) {
        return {"--", "-k"};
    }
    return {};
}

// Builds `targets` through the build the checker was built in, keeping the
// build's lines to itself: true if it succeeded, else what the build tool
// and the compiler wrote, in `output`.
bool built(const checker::Build &build, const std::vector<std::string> &targets, bool keepon,
           std::string &output)
{
    std::vector<std::string> command{build.cmake, "--build", build.dir, "--target"};
    command.insert(command.end(), targets.begin(), targets.end());
    if (*build.config != '\0') {
        command.insert(command.end(), {"--config", build.config});
    }
    if (keepon) {
        const std::vector<std::string> more = keepgoing(build.generator);
        command.insert(command.end(), more.begin(), more.end());
    }
    parent::Ran ran = parent::runprogram(command, std::chrono::minutes(10));
    if (ran.started && ran.intime && ran.status == 0) {
        return true;
    }
    output = ran.started ? std::move(ran.output) : "cannot start " + std::string(build.cmake);
    return false;
}

// Whether an exercise's check is ready to run with the exercise as it is
// now; `compiled` is what its check program tells of the version it was
// compiled with (builtwith()).
bool current(const exercise::Exercise &exercise, const std::filesystem::path &checkerfile,
             const std::optional<std::uint64_t> &compiled)
{
    if (exercise.check != nullptr) {
        return *exercise.source == '\0' || !checker::changed(exercise, exercise.fingerprint, checkerfile);
    }
    return compiled && !checker::changed(exercise, *compiled, checkerfile);
}

// Where each of the exercises `which` stands: their check programs whose
// exercise has changed since they were built are built again first, all in
// one build, where the checker can build them.  (It cannot where it was
// built without a build to go back to, or where the file is not the one the
// build compiles: in a tree moved since the build.)
std::vector<Prepared> prepare(const checker::Exercises &exercises, const std::vector<std::size_t> &which,
                              const checker::Build &build)
{
    const std::filesystem::path checkerfile = parent::ownfile();
    std::vector<Prepared> prepared(exercises.size());
    std::vector<std::size_t> tobuild;
    std::vector<std::string> targets;
    const std::vector<std::optional<std::uint64_t>> compiled = builtwith(exercises, which);
    for (const std::size_t index : which) {
        const exercise::Exercise &exercise = exercises.at(index);
        if (current(exercise, checkerfile, compiled.at(index))) {
            continue;
        }
        std::error_code error;
        const std::filesystem::path file = checker::located(exercise, checkerfile);
        if (exercise.check == nullptr && *build.cmake != '\0' && !file.empty() &&
            std::filesystem::equivalent(file, exercise.source, error)) {
            tobuild.push_back(index);
            targets.emplace_back(exercise.program);
        } else {
            prepared.at(index).stand = Prepared::changed;
        }
    }
    std::string output;
    if (tobuild.empty() || built(build, targets, true, output)) {
        return prepared;
    }
    const std::vector<std::optional<std::uint64_t>> rebuilt = builtwith(exercises, tobuild);
    for (const std::size_t index : tobuild) {
        const exercise::Exercise &exercise = exercises.at(index);
        if (current(exercise, checkerfile, rebuilt.at(index))) {
            continue;
        }
        // Its error is in what the build wrote, unless the build stopped
        // before it came to this exercise: then it is built alone.
        std::string alone;
        if (compiled::firsterror(output, exercise.source, exercise.file)) {
            prepared.at(index) = {Prepared::notcompiled, output};
        } else if (!built(build, {exercise.program}, false, alone)) {
            prepared.at(index) = {Prepared::notcompiled, alone};
        } else if (!current(exercise, checkerfile, builtwith(exercises, {index}).at(index))) {
            prepared.at(index).stand = Prepared::changed;
        }
    }
    return prepared;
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
                                           "of " +
                                               std::string(exercise.file) + ": build the target " +
                                               exercise.program + " to see why");
    }
    text += wrapped("  error: ", error->where + ": " + error->message);
    if (!error->sentence.empty()) {
        text += wrapped("  hint: ", error->sentence + " (" + error->section + ")");
    }
    return text;
}

// Shows how exercise `index` went, as it was prepared: in full, with what
// the learner's code wrote, or as its verdict line alone; in full with the
// more direct hint too when `more`; or, when `full` is `untildone`, in full
// only if it is not done.  One that does not compile says so, and
// one changed since the build that the checker could not build again says
// that; neither is done.
// Where the check was run already, `ran` is its run.
enum Full { line, infull, untildone };
bool show(const checker::Exercises &exercises, std::size_t index, const Prepared &prepared, Full full,
          bool more = false, const run::Run *ran = nullptr)
{
    const exercise::Exercise &exercise = exercises.at(index);
    bool done = false;
    if (prepared.stand == Prepared::notcompiled) {
        print(notcompiled(exercise, prepared.output));
    } else if (prepared.stand == Prepared::changed) {
        print(std::string(exercise.file) + ": changed since the checker was built: build again\n"
                                           "  (if the build fails, the compiler's error says why)\n");
    } else {
        const bool own = exercise.check == nullptr;
        const run::Run run =
            ran != nullptr ? *ran
                           : parent::run(own ? programof(exercise) : parent::ownfile(), own ? 0 : index);
        if (!run.started) {
            // As while another build makes the program again, say.
            print(std::string(exercise.file) + ": its check could not be started (" +
                  (own ? programof(exercise) : parent::ownfile()).filename().string() +
                  "): if a build is running, let it end, then run the checker again\n");
        } else {
            done = judge::judge(run).done;
            print(checker::report(exercise, run, full == infull || (full == untildone && !done), more));
        }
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
        std::filesystem::path candidate = dir / exercise.file;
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

namespace {

// What the checker writes when every exercise is done: what the course
// covered, and where to go on.
std::string theend(std::size_t count)
{
    return "\nAll " + std::to_string(count) +
           " done: that is the course.  You have moved a caller's pointer through an\n"
           "int *& and an int **, freed and handed over the ints that pointers own,\n"
           "chosen what a parameter accepts, and moved the pointers inside a linked list.\n"
           "Compare your answers with exercises/solutions/, each with why it works, and\n"
           "read on where the course goes further, from lessons/8-machine.md on.\n";
}

// The content of the file at `path`, if it can be read.
bool contentof(const std::filesystem::path &path, std::string &content)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool write(const std::filesystem::path &path, std::string_view content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    return !file.fail();
}

// Puts exercise `index` back as shipped, and keeps the learner's version
// beside it, in a file of its own that nothing overwrites: nothing is lost.
int reset(const checker::Exercises &exercises, std::size_t index)
{
    const exercise::Exercise &exercise = exercises.at(index);
    const std::filesystem::path file = checker::located(exercise, parent::ownfile());
    std::string mine;
    if (exercise.shipped.empty() || file.empty() || !contentof(file, mine)) {
        std::fputs(("exercises: cannot reset " + std::string(exercise.file) +
                    (exercise.shipped.empty() ? ": this checker does not hold it as shipped\n"
                                              : ": the file cannot be read\n"))
                       .c_str(),
                   stderr);
        return 2;
    }
    if (mine == exercise.shipped) {
        print(std::string(exercise.file) + " is as shipped already: nothing changed\n");
        return EXIT_SUCCESS;
    }
    // 3_replace.saved.cpp, else 3_replace.saved2.cpp, and so on.
    std::filesystem::path saved;
    std::error_code error;
    for (int count = 1; saved.empty() || std::filesystem::exists(saved, error); ++count) {
        saved = file.parent_path() / (file.stem().string() + ".saved" +
                                      (count == 1 ? std::string() : std::to_string(count)) + ".cpp");
    }
    std::string copied;
    if (!write(saved, mine) || !contentof(saved, copied) || copied != mine) {
        std::fputs(("exercises: cannot reset " + std::string(exercise.file) +
                    ": cannot keep your version in " + saved.string() + "\n")
                       .c_str(),
                   stderr);
        return 2;
    }
    if (!write(file, exercise.shipped)) {
        std::fputs(("exercises: cannot write " + std::string(exercise.file) + "; your version is in " +
                    saved.string() + "\n")
                       .c_str(),
                   stderr);
        return 2;
    }
    const std::string name = std::string(exercise.file);
    const std::string savedname = name.substr(0, name.rfind('/') + 1) + saved.filename().string();
    print(name + " is back as shipped; your version is kept in " + savedname + "\n");
    return EXIT_SUCCESS;
}

// The fingerprints of the exercises' files as they are now (0 for one that
// cannot be read).
std::vector<std::uint64_t> snapshot(const checker::Exercises &exercises)
{
    const std::filesystem::path checkerfile = parent::ownfile();
    std::vector<std::uint64_t> now;
    for (const exercise::Exercise &exercise : exercises) {
        std::uint64_t fingerprint = 0;
        const std::filesystem::path file = checker::located(exercise, checkerfile);
        if (file.empty() || !fingerprintof(file, fingerprint)) {
            fingerprint = 0;
        }
        now.push_back(fingerprint);
    }
    return now;
}

// Checks every exercise in lesson order, after building again what
// changed: of the first not done it shows what it saw and the hint, and the
// others get a line each; then, when all are done, what the course covered.
// How many are done, of them all.
std::size_t checkall(const checker::Exercises &exercises, const checker::Build &build)
{
    std::vector<std::size_t> all(exercises.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = i;
    }
    const std::vector<Prepared> prepared = prepare(exercises, all, build);
    // The checks that can run, run side by side, then shown in order.
    std::vector<parent::Check> checks;
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (prepared.at(i).stand == Prepared::ready) {
            const bool own = exercises.at(i).check == nullptr;
            checks.push_back({own ? programof(exercises.at(i)) : parent::ownfile(), own ? 0 : i});
        }
    }
    const std::vector<run::Run> runs = parent::runall(checks);
    std::size_t done = 0;
    std::size_t firstnotdone = exercises.size();
    std::size_t unseen = exercises.size();
    for (std::size_t i = 0, ran = 0; i < exercises.size(); ++i) {
        const bool ready = prepared.at(i).stand == Prepared::ready;
        if (show(exercises, i, prepared.at(i), firstnotdone == exercises.size() ? infull : line, false,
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
              "to see one now, give its number: build/exercises " +
              std::to_string(unseen + 1) + ")\n");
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
int watch(const checker::Exercises &exercises, const checker::Build &build)
{
    const bool terminal = parent::terminal();
    for (;;) {
        // Taken before the build, so that a save while it runs is seen next.
        const std::vector<std::uint64_t> seen = snapshot(exercises);
        if (terminal) {
            print("\033[H\033[2J");
        }
        const std::size_t done = checkall(exercises, build);
        print(std::to_string(done) + " of " + std::to_string(exercises.size()) +
              " done.  Watching the exercises: save one to check it again (Ctrl-C ends).\n");
        std::fflush(stdout);
        while (snapshot(exercises) == seen) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }
}

} // namespace

int checker::main(const Exercises &exercises, const std::vector<std::string_view> &arguments,
                  const Build &build)
{
    if (arguments.size() == 1 && arguments[0] == "watch") {
        return watch(exercises, build);
    }
    if (arguments.size() == 2 && arguments[0] == "reset" &&
        chosen(exercises, arguments[1]) < exercises.size()) {
        return reset(exercises, chosen(exercises, arguments[1]));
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
        const bool done = show(exercises, index, prepare(exercises, {index}, build).at(index), infull, more);
        print(done ? "1 of 1 done\n" : "0 of 1 done\n");
        return done ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const std::size_t done = checkall(exercises, build);
    print(std::to_string(done) + " of " + std::to_string(exercises.size()) + " done\n");
    return done == exercises.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
