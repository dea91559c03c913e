// What the exercises' checker says of each version of each exercise that the
// tests know (tests/cases/): as shipped, solved, and attempted wrongly.  Each
// case runs its check in a child, as build/exercises does, and is judged and
// reported by the checker's own code.  Then what the cases cannot show: the
// checker's parent allocating plainly, a signal raised, and how it tells an
// exercise changed since the build.
//
// Run with RESEAT_CHECKER_TABLE set, this program is a checker itself, over
// a table of versions named there (see tables()), for the tests that run a
// whole checker (checker_test.cpp).
#include "cases_table.hpp"
#ifndef _WIN32
#include "processes.hpp"
#endif
#include "child/heap.hpp"
#include "runner/checker.hpp"
#include "runner/parent.hpp"
#include "runner/paths.hpp"
#include "runner/prepare.hpp"
#include "runner/replayed.hpp"
#include "shared/judge.hpp"
#include "shared/protocol.hpp"
#include "shared/steps.hpp"
#include "suite.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

using cases::Exercise;

const std::vector<Exercise> &exercises()
{
    static const std::vector<Exercise> all = cases::exercises();
    return all;
}

// A case, by its place among all of them.
struct Place {
    std::size_t exercise;
    std::size_t version;
    std::size_t index; // among all the checks of checks()
};

std::vector<Place> places()
{
    std::vector<Place> all;
    for (std::size_t e = 0; e < exercises().size(); ++e) {
        for (std::size_t v = 0; v < exercises()[e].cases.size(); ++v) {
            all.push_back({e, v, all.size()});
        }
    }
    return all;
}

#ifndef _WIN32
// A check whose call prints many lines, then never returns.
check::Verdict printsonandon(check::Announce calling)
{
    check::Call call;
    call.name = "printing()";
    calling(call);
    for (int line = 1;; ++line) {
        std::printf("line %d\n", line);
        if (line > 1000) {
            for (;;) {
            }
        }
    }
}

// A check whose child raises SIGALRM: ended by a signal, at once, which is
// not a crash, nor the time limit's.
check::Verdict raisesalarm(check::Announce calling)
{
    check::Call call;
    call.name = "alarmed()";
    calling(call);
    std::raise(SIGALRM);
    return check::done();
}
#endif

// Every check this program can run in a child, by its place: every case's,
// then those of the tests below.
const parent::Checks &checks()
{
    static const parent::Checks all = [] {
        parent::Checks checks;
        for (const Exercise &exercise : exercises()) {
            for (const cases::Case &c : exercise.cases) {
                checks.push_back(c.check);
            }
        }
#ifndef _WIN32
        checks.push_back(printsonandon);
        checks.push_back(raisesalarm);
#endif
        return checks;
    }();
    return all;
}

// The place among all the checks of the case `version` of the exercise
// that the tests call `name` (Swap).
std::size_t indexof(std::string_view name, std::string_view version)
{
    for (const Place &place : places()) {
        const Exercise &exercise = exercises().at(place.exercise);
        if (name == exercise.name && version == exercise.cases.at(place.version).version) {
            return place.index;
        }
    }
    std::abort();
}

// The version of an exercise, as a checker's exercise.
exercise::Exercise versionof(std::size_t e, std::string_view version)
{
    for (const cases::Case &c : exercises().at(e).cases) {
        if (version == c.version) {
            return {exercises().at(e).file, c.check, "", "", 0, {}};
        }
    }
    std::abort();
}

// The checkers that the tests of whole checkers run, as this program.
std::map<std::string, checker::Exercises> tables()
{
    std::map<std::string, checker::Exercises> tables;
    for (std::size_t e = 0; e < exercises().size(); ++e) {
        // The first exercise solved, and every exercise solved.
        tables["firstsolved"].push_back(versionof(e, e == 0 ? "Solved" : "Shipped"));
        tables["solved"].push_back(versionof(e, "Solved"));
        // Exercises 1 and 3 done, each printing with a helper named alike.
        tables["helpers"].push_back(versionof(e, e == 0 || e == 2 ? "PrintsWithAHelper" : "Shipped"));
        // Exercise 1's attempt reads its standard input.
        tables["readsinput"].push_back(versionof(e, e == 0 ? "ReadsInput" : "Shipped"));
        // Exercise 5's attempt ends the program: what the checker wrote
        // before is not written again by the child.
        tables["lastexits"].push_back(versionof(e, e == 4 ? "Exits" : "Shipped"));
    }
    return tables;
}

class Cases : public testing::TestWithParam<Place> {};

#ifndef _WIN32
// Whether the build's symbolizer can be started from here, to find a step's
// line: under Wine, a Linux program cannot, and the steps are shown without
// their lines.
bool symbolizes()
{
    static const bool can =
        parent::runprogram({RESEAT_SYMBOLIZER, "--version"}, std::chrono::seconds(30)).started;
    return can;
}

// What the call stored is shown, and a step marked wrong is on a line of
// the attempt's own file, as the file has it.
void expectreplayed(std::string_view exercisefile, const cases::Case &c, std::size_t index,
                    const run::Result &run, const judge::Outcome &outcome)
{
    std::string stem(exercisefile);
    stem = stem.substr(stem.find('/') + 1, stem.rfind('.') - stem.find('/') - 1);
    std::string version = c.version;
    std::transform(version.begin(), version.end(), version.begin(),
                   [](char letter) { return static_cast<char>(std::tolower(letter)); });
    const std::string file = "attempts/" + stem + "/" + version + ".cpp";
    const std::string source = std::string(ATTEMPTS_DIR) + "/" + stem + "/" + version + ".cpp";
    const exercise::Exercise attempt{file.c_str(), c.check, "", source.c_str(), 0, {}};
    const replayed::Shown shown = replayed::replay(attempt, {parent::ownfile(), index}, run, outcome,
                                                   {true, "hint", RESEAT_SYMBOLIZER});
    SCOPED_TRACE("the replay showed:\n" + shown.steps + shown.none);
    EXPECT_FALSE(shown.steps.empty() && shown.none.empty()) << "no replay, and nothing said of it";
    if (!std::filesystem::exists(source) || !symbolizes()) {
        return;
    }
    std::vector<std::string> text;
    std::ifstream in(source);
    for (std::string line; std::getline(in, line);) {
        text.push_back(line);
    }
    std::istringstream steps(shown.steps);
    for (std::string line; std::getline(steps, line);) {
        if (line.rfind("  > ", 0) != 0) {
            continue;
        }
        const std::size_t at = line.find("  line ");
        ASSERT_NE(at, std::string::npos) << "the wrong step has no line: " << line;
        const std::size_t number = std::stoul(line.substr(at + 7));
        ASSERT_LE(number, text.size());
        std::string shownline = line.substr(line.find(": ", at) + 2);
        if (shownline.size() > 3 && shownline.substr(shownline.size() - 3) == "...") {
            shownline.resize(shownline.size() - 3);
        }
        EXPECT_NE(text.at(number - 1).find(shownline), std::string::npos) << line;
    }
}
#endif

// What the checker writes of the case's version when asked for it alone,
// with the more direct hint (build/exercises N hint), and by default.
TEST_P(Cases, SayWhatTheVersionDid)
{
    const Exercise &exercise = exercises().at(GetParam().exercise);
    const cases::Case &c = exercise.cases.at(GetParam().version);
    // Under Wine, starting the child takes more than the shorter limit leaves.
#ifdef _WIN32
    const auto limit = run::timelimit;
#else
    const auto limit = c.limit == cases::endless ? std::chrono::milliseconds(500) : run::timelimit;
#endif
    run::Result run = parent::runcheck(parent::ownfile(), GetParam().index, limit);
#ifdef _WIN32
    // Under Wine, a child started beside many others now and then ends
    // before it sends anything (seen once in a few hundred starts, never when
    // started alone); no version does so but by ending the program before its
    // first call, which it does again.  Such a run is made once more.
    if (run.records.find(run.token) == std::string::npos) {
        run = parent::runcheck(parent::ownfile(), GetParam().index, limit);
    }
#endif
    const exercise::Exercise checked{exercise.file, c.check, "", "", 0, {}};
    const std::string full = checker::report(checked, run, true, true);
    const std::string bydefault = checker::report(checked, run, true, false);
    SCOPED_TRACE("the checker wrote:\n" + full);

    const std::string verdict =
        std::string(exercise.file) + (c.verdict == cases::done ? ": done\n" : ": not done\n");
    EXPECT_EQ(full.rfind(verdict, 0), 0U);
    const bool seen = full.find("\n  saw:  ") != std::string::npos;
    EXPECT_EQ(seen, c.verdict == cases::notdone);
    // What was seen and each hint, each read on its own, as the checker made
    // them, and each only in its own field: a row tells apart failures whose
    // hints alike would match another's words.
    const judge::Outcome outcome = judge::outcome(run);
    const auto holds = [](const std::string &field, std::string_view part) {
        return part.empty() ? field.empty() : field.find(part) != std::string::npos;
    };
    EXPECT_TRUE(holds(outcome.saw, c.saw)) << "saw:  " << outcome.saw << "\n  not: " << c.saw;
    EXPECT_TRUE(holds(outcome.hint, c.hint)) << "hint: " << outcome.hint << "\n  not: " << c.hint;
    EXPECT_TRUE(holds(outcome.more, c.more)) << "more: " << outcome.more << "\n  not: " << c.more;
    if (*c.lacks != '\0') {
        for (const std::string *field : {&outcome.saw, &outcome.hint, &outcome.more}) {
            EXPECT_EQ(field->find(c.lacks), std::string::npos) << "says '" << c.lacks << "': " << *field;
        }
    }
    if (*c.draws != '\0') {
        EXPECT_NE(full.find(c.draws), std::string::npos) << "the drawing does not show '" << c.draws << "'";
    }
    // Every line fits an 80-column terminal, the learner's own output aside.
    std::istringstream lines(full);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  out:  ", 0) != 0 && line.rfind("  saw:  ", 0) != 0 &&
            line.rfind("  hint: ", 0) != 0 && line.rfind("  more: ", 0) != 0) {
            EXPECT_LE(line.size(), 80U) << line;
        }
    }
    if (*c.output != '\0') {
        EXPECT_NE(full.find(std::string("\n  out:  ") + c.output + "\n"), std::string::npos)
            << "the learner's output '" << c.output << "' is not shown as a line of its own";
    }
    // Where the verdict shows a call that returned, the call is replayed.
    // (Not under Wine, where no symbolizer can be started to check the lines,
    // and each child more is one more start that may fail as above: the
    // replay there is Right/Replays'.)
#ifndef _WIN32
    if (c.verdict == cases::notdone && std::count(outcome.drawing.begin(), outcome.drawing.end(), '|') >= 2) {
        expectreplayed(exercise.file, c, GetParam().index, run, outcome);
    }
#endif
    // The saw and the hint are read unwrapped too: a piece that the wrapping
    // breaks across two lines is given away all the same.
    for (const std::string_view answer : exercise.answers) {
        EXPECT_EQ(bydefault.find(answer), std::string::npos)
            << "the checker gives away the answer's '" << answer << "' in a line it writes by default";
        EXPECT_EQ((outcome.saw + "\n" + outcome.hint).find(answer), std::string::npos)
            << "the checker gives away the answer's '" << answer << "' in what it saw or its hint";
    }
}

// A right call replayed: its steps shown, and none of them marked wrong, the
// call each exercise names, as its solution makes it.
struct Right {
    const char *name; // the exercise's, as the tests name it
    const char *done; // what the call leaves, which done leaves, as the drawing describes it
};

class Replays : public testing::TestWithParam<Right> {};

TEST_P(Replays, ShowNoWrongStepOfARightCall)
{
    const run::Result run =
        parent::runcheck(parent::ownfile(), indexof(GetParam().name, "Solved"), run::timelimit, 0);
    const steps::Replay replay = steps::read(protocol::read(run.records, run.token), GetParam().done);
    const std::string shown = steps::shown(replay, {}, true, "");
    if (replay.ended == "cannot") {
        GTEST_SKIP() << "no replay on this platform";
    }
    EXPECT_EQ(replay.ended, "returned") << shown;
    EXPECT_FALSE(replay.steps.empty()) << shown;
    EXPECT_FALSE(replay.firstwrong.has_value()) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Right, Replays,
    testing::Values(Right{"Swap", "boxes|p:A q:B x@A:1 y@B:2|p:B q:A x@A:1 y@B:2|p:B q:A x@A:1 y@B:2"},
                    Right{"Replace", "boxes|p:A @A:1|p:B @A:?+freed @B:2+new|p:B @A:?+freed @B:2+new"},
                    Right{"PushBack", "A1 B2 C3 .|A1 B2 C3 N4 .|A1 B2 C3 N4 .||"},
                    Right{"InsertSorted", "A1 B3 C5 .|A1 B3 N4 C5 .|A1 B3 N4 C5 .||"}),
    suite::byname);

std::string nameof(const testing::TestParamInfo<Place> &info)
{
    const Exercise &exercise = exercises().at(info.param.exercise);
    return std::string(exercise.name) + "_" + exercise.cases.at(info.param.version).version;
}

INSTANTIATE_TEST_SUITE_P(Exercises, Cases, testing::ValuesIn(places()), nameof);

// Every exercise of the list ships not done, has its solution done, and has
// rows for its mistakes: an exercise added without them fails here.  (What
// each row's check says is SayWhatTheVersionDid's.)
TEST(Exercises, EachShipsNotDoneWithItsSolutionDoneAndItsMistakes)
{
    for (const Exercise &exercise : exercises()) {
        const auto version = [&exercise](std::string_view name) {
            return std::find_if(exercise.cases.begin(), exercise.cases.end(),
                                [name](const cases::Case &c) { return name == c.version; });
        };
        ASSERT_NE(version("Shipped"), exercise.cases.end()) << exercise.file << " has no Shipped row";
        EXPECT_EQ(version("Shipped")->verdict, cases::notdone) << exercise.file;
        ASSERT_NE(version("Solved"), exercise.cases.end()) << exercise.file << " has no Solved row";
        EXPECT_EQ(version("Solved")->verdict, cases::done) << exercise.file;
        EXPECT_TRUE(std::any_of(exercise.cases.begin(), exercise.cases.end(),
                                [](const cases::Case &c) {
                                    return c.verdict == cases::notdone &&
                                           std::string_view(c.version) != "Shipped";
                                }))
            << exercise.file << " has no row of a mistake";
    }
}

// The checker's own process allocates as any program does: the heap counts
// blocks and keeps freed ones only in a check's child.
TEST(Heap, CountsOnlyInAChild)
{
    const auto block = std::make_unique<int>(1);
    EXPECT_EQ(heap::serial(block.get()), 0U);
    EXPECT_EQ(heap::live(), 0U);
}

#ifndef _WIN32
// A block larger than a check allows is refused at once: a new[] of 1 GiB,
// which filling would take longer than the time limit at -O0, runs out of
// memory well within half a second.  (Not under Wine, where starting the
// child takes longer.)
TEST(Heap, RefusesAHugeBlockAtOnce)
{
    const run::Result run = parent::runcheck(parent::ownfile(), indexof("Replace", "MakesAHugeScratchArray"),
                                             std::chrono::milliseconds(500));
    EXPECT_TRUE(run.intime);
    EXPECT_EQ(judge::outcome(run).saw, "replace(p, 2) ran out of memory");
}

// A signal that the code raises is told as it is, at once: not as a crash,
// and not as the time limit.
TEST(Signals, ARaisedOneIsNamed)
{
    const run::Result run = parent::runcheck(parent::ownfile(), checks().size() - 1);
    const judge::Outcome outcome = judge::outcome(run);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.saw, "alarmed() was ended by a signal that it raised or was sent, not by a crash "
                           "(SIGALRM, an alarm's)");
    EXPECT_LT(run.took, std::chrono::seconds(1));
}

// The time limit ends a call that never returns when it comes, not when
// the child's own alarm would, some seconds after.
TEST(TimeLimit, EndsAnEndlessCallAtIt)
{
    const auto limit = std::chrono::milliseconds(500);
    const run::Result run = parent::runcheck(parent::ownfile(), indexof("Swap", "Loops"), limit);
    EXPECT_FALSE(run.intime);
    EXPECT_LT(run.took, limit + std::chrono::milliseconds(700));
}

// Of the learner's output, as many lines are shown as the hints tell.
TEST(Output, ShowsAsManyLinesAsTheHintsSay)
{
    const run::Result run =
        parent::runcheck(parent::ownfile(), checks().size() - 2, std::chrono::milliseconds(500));
    const exercise::Exercise printing{"exercises/1_swap.cpp", printsonandon, "", "", 0, {}};
    const std::string report = checker::report(printing, run, true, true);
    std::size_t shown = 0;
    for (std::size_t at = report.find("  out:  line "); at != std::string::npos;
         at = report.find("  out:  line ", at + 1)) {
        ++shown;
    }
    for (const failures::Failure failure : {failures::Failure::endless, failures::Failure::crash}) {
        // "..., up to 20, each marked "out:"": the number the hint gives.
        const std::string more = failures::describe(failure).more;
        const std::string before = "up to ";
        const std::size_t at = more.find(before);
        ASSERT_NE(at, std::string::npos) << more;
        const std::size_t from = at + before.size();
        EXPECT_EQ(std::to_string(shown), more.substr(from, more.find_first_not_of("0123456789", from) - from))
            << report;
    }
    EXPECT_NE(report.find("  out:  (more, not shown)\n"), std::string::npos) << report;
}

// What the learner's code starts ends with the check's child: the verdict
// comes as soon as the child ends, and nothing it started runs on.
TEST(Box, WhatAChildStartsEndsWithIt)
{
    const std::string mark = "RESEAT_TEST_MARK=" + std::to_string(std::random_device{}());
    ASSERT_EQ(setenv("RESEAT_TEST_MARK", mark.substr(mark.find('=') + 1).c_str(), 1), 0);
    const run::Result run = parent::runcheck(parent::ownfile(), indexof("Swap", "ForksAndSleeps"));
    EXPECT_TRUE(judge::outcome(run).done) << run.records;
    EXPECT_LT(run.took, std::chrono::seconds(1));
    EXPECT_FALSE(processes::outlive(mark)) << "a process of the check outlived it";
}

// The child's stack is of its own size, whatever the checker was started
// with: a recursion that never ends overflows it, even under
// `ulimit -s unlimited`.
TEST(Box, TheStackIsItsOwn)
{
    rlimit stack{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &stack), 0);
    if (stack.rlim_max != RLIM_INFINITY) {
        GTEST_SKIP() << "this system does not let the stack grow without limit";
    }
    stack.rlim_cur = RLIM_INFINITY;
    ASSERT_EQ(setrlimit(RLIMIT_STACK, &stack), 0);
    const run::Result run = parent::runcheck(parent::ownfile(), indexof("Swap", "Recurses"));
    EXPECT_EQ(judge::outcome(run).saw, "swappointers(p, q) overflowed the stack, and crashed");
}

// The checks run side by side: four that never return take no longer than one.
TEST(SideBySide, ChecksRunAtOnce)
{
    const auto limit = std::chrono::milliseconds(500);
    const std::vector<parent::Check> loops(4, parent::Check{parent::ownfile(), indexof("Swap", "Loops")});
    const auto start = std::chrono::steady_clock::now();
    const std::vector<run::Result> runs = parent::runall(loops, limit);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * limit + std::chrono::milliseconds(300));
    for (const run::Result &run : runs) {
        EXPECT_FALSE(run.intime);
    }
}

// Beside a check that never returns, each of the others is over as soon as
// its child is: none of them holds another's pipes open.
TEST(SideBySide, EachEndsWithItsOwnChild)
{
    std::vector<parent::Check> checks(32, parent::Check{parent::ownfile(), indexof("Swap", "Solved")});
    checks.front().index = indexof("Swap", "Loops");
    const std::vector<run::Result> runs = parent::runall(checks, std::chrono::milliseconds(2000));
    EXPECT_FALSE(runs.front().intime);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_TRUE(judge::outcome(runs.at(i)).done) << i;
        EXPECT_LT(runs.at(i).took, std::chrono::milliseconds(1500)) << i;
    }
}
#endif

// Whether an exercise changed since the build is told by its content, in
// one tree only: where the build found it, or where the checker has moved
// with it, as the file the build writes beside the checker tells.
class Changed : public testing::Test {
protected:
    void SetUp() override
    {
        // A folder of this run's own: two build trees' tests may run at once.
        const auto unique =
            std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device{}();
        tree_ =
            std::filesystem::temp_directory_path() /
            ("reseat-changed-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(unique));
        std::filesystem::remove_all(tree_);
        std::filesystem::create_directories(tree_ / "exercises");
        std::filesystem::create_directories(tree_ / "build" / "Debug");
        write(tree_ / "exercises" / "1_swap.cpp", content());
    }
    void TearDown() override { std::filesystem::remove_all(tree_); }

    static void write(const std::filesystem::path &path, const std::string &text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    // The exercise as the build compiled it, from `path`.
    exercise::Exercise built(const std::filesystem::path &path)
    {
        source_ = path.generic_string();
        const std::string compiled = content();
        return {"exercises/1_swap.cpp",
                nullptr,
                "",
                source_.c_str(),
                exercise::fingerprint(
                    reinterpret_cast<const unsigned char *>(compiled.data()), // NOLINT(*-reinterpret-cast)
                    compiled.size()),
                {}};
    }

    static std::string content() { return "void swappointers(int *&first, int *&second);\n"; }
    const std::filesystem::path &tree() const { return tree_; }

private:
    std::filesystem::path tree_;
    std::string source_;
};

TEST_F(Changed, NotByTouchingTheFile)
{
    const exercise::Exercise exercise = built(tree() / "exercises" / "1_swap.cpp");
    const auto checker = tree() / "build" / "exercises";
    EXPECT_FALSE(checker::changed(exercise, exercise.fingerprint, checker));
    std::filesystem::last_write_time(tree() / "exercises" / "1_swap.cpp",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    EXPECT_FALSE(checker::changed(exercise, exercise.fingerprint, checker));
    write(tree() / "exercises" / "1_swap.cpp", content() + "// more\n");
    EXPECT_TRUE(checker::changed(exercise, exercise.fingerprint, checker));
}

// A tree moved after the build, with the checker: the file is no longer
// where the build found it, but where the build's note beside the checker
// leads from the checker's new place.
TEST_F(Changed, InATreeMovedSinceTheBuild)
{
    const exercise::Exercise exercise = built("/gone/exercises/1_swap.cpp");
    const auto checker = tree() / "build" / "Debug" / "exercises.exe";
    write(tree() / "build" / "Debug" / "exercises.tree", "/gone/build/Debug\n/gone\n");
    EXPECT_EQ(checker::located(exercise, checker), tree() / "exercises" / "1_swap.cpp");
    EXPECT_FALSE(checker::changed(exercise, exercise.fingerprint, checker));
    write(tree() / "exercises" / "1_swap.cpp", "");
    EXPECT_TRUE(checker::changed(exercise, exercise.fingerprint, checker));
}

// Without that note, a file of the same name in a folder above the checker
// is no exercise of its: the exercise is missing.
TEST_F(Changed, NotInAFolderAboveTheChecker)
{
    const exercise::Exercise exercise = built("/gone/exercises/1_swap.cpp");
    const auto checker = tree() / "build" / "Debug" / "exercises.exe";
    EXPECT_TRUE(checker::located(exercise, checker).empty());
    EXPECT_TRUE(checker::changed(exercise, exercise.fingerprint, checker));
}

// A checker built outside the tree finds the file where the build did; a
// file gone from there is no longer the version compiled.
TEST_F(Changed, WhereTheBuildFoundIt)
{
    const exercise::Exercise exercise = built(tree() / "exercises" / "1_swap.cpp");
    const auto elsewhere = tree().parent_path() / (tree().filename().string() + "-nowhere") / "exercises";
    EXPECT_FALSE(checker::changed(exercise, exercise.fingerprint, elsewhere));
    write(tree() / "exercises" / "1_swap.cpp", "// edited\n");
    EXPECT_TRUE(checker::changed(exercise, exercise.fingerprint, elsewhere));
    std::filesystem::remove(tree() / "exercises" / "1_swap.cpp");
    EXPECT_TRUE(checker::located(exercise, elsewhere).empty());
    EXPECT_TRUE(checker::changed(exercise, exercise.fingerprint, elsewhere));
}

#ifndef _WIN32
// After a build that succeeded, a check program is ready only if it carries
// the exercise's content: a build that changed nothing leaves it out of
// date, and one that failed, with no error in the file, does not compile.
TEST_F(Changed, ABuildIsTrustedOnlyForWhatItMade)
{
    const std::string source =
        (tree() / "exercises" / (std::string(FIRST_EXERCISE) + ".cpp")).generic_string();
    const std::string file = "exercises/" + std::string(FIRST_EXERCISE) + ".cpp";
    write(source, "// not the version the program was compiled with\n");
    const checker::Exercises exercises{{file.c_str(), nullptr, FIRST_CHECK_PROGRAM, source.c_str(), 0, {}}};
    const std::string dir = tree().string();
    EXPECT_EQ(checker::prepare(exercises, {0}, {"/bin/true", dir.c_str(), "", ""}).at(0).stand,
              checker::Prepared::outofdate);
    EXPECT_EQ(checker::prepare(exercises, {0}, {"/bin/false", dir.c_str(), "", ""}).at(0).stand,
              checker::Prepared::notcompiled);
    std::filesystem::remove(source);
    EXPECT_EQ(checker::prepare(exercises, {0}, {"/bin/true", dir.c_str(), "", ""}).at(0).stand,
              checker::Prepared::missing);
}
#endif

// The table this program is a checker of, if it is one: named in its
// environment, which its children, started again on Windows, share.
// (MinGW's library, warning as Visual C++'s does, deprecates getenv, which is
// unsafe beside a thread that changes the environment: there is none.)
const char *checkertable()
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return std::getenv("RESEAT_CHECKER_TABLE"); // NOLINT(concurrency-mt-unsafe)
#pragma GCC diagnostic pop
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const char *table = checkertable()) {
        const checker::Exercises exercises = tables().at(table);
        parent::enter(arguments, checker::checksof(exercises));
        return checker::main(exercises, arguments);
    }
    parent::enter(arguments, checks());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
