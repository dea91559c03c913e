// What the exercises' checker says of each version of each exercise that the
// tests know (tests/cases/): as shipped, solved, and attempted wrongly.  Each
// case runs its check in a child, as build/exercises does, and is judged and
// reported by the checker's own code.  Then what the cases cannot show: the
// checker's parent allocating plainly, an end past the time limit, and how
// it tells an exercise changed since the build.
//
// Run with RESEAT_CHECKER_TABLE set, this program is a checker itself, over
// a table of versions named there (see tables()), for the tests that run a
// whole checker (checker_test.cpp).
#include "cases_table.hpp"
#include "checker.hpp"
#include "heap.hpp"
#include "judge.hpp"
#include "parent.hpp"
#include "suite.hpp"

#include <algorithm>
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
#include <vector>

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
// A check whose child ends by SIGALRM, as its own alarm ends it should the
// parent wake too late to kill it in time.
check::Verdict endsbyalarm(check::Announce calling)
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
        checks.push_back(endsbyalarm);
#endif
        return checks;
    }();
    return all;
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
    const run::Run run = parent::run(parent::ownfile(), GetParam().index, limit);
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
    const judge::Outcome outcome = judge::judge(run);
    const auto holds = [](const std::string &field, std::string_view part) {
        return part.empty() ? field.empty() : field.find(part) != std::string::npos;
    };
    EXPECT_TRUE(holds(outcome.saw, c.saw)) << "saw:  " << outcome.saw << "\n  not: " << c.saw;
    EXPECT_TRUE(holds(outcome.hint, c.hint)) << "hint: " << outcome.hint << "\n  not: " << c.hint;
    EXPECT_TRUE(holds(outcome.more, c.more)) << "more: " << outcome.more << "\n  not: " << c.more;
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
    for (const std::string_view answer : exercise.answers) {
        EXPECT_EQ(bydefault.find(answer), std::string::npos)
            << "the checker gives away the answer's '" << answer << "' in a line it writes by default";
    }
}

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
    const std::vector<Place> all = places();
    const auto huge = std::find_if(all.begin(), all.end(), [](const Place &place) {
        return std::string_view(exercises().at(place.exercise).name) == "Replace" &&
               std::string_view(exercises().at(place.exercise).cases.at(place.version).version) ==
                   "MakesAHugeScratchArray";
    });
    ASSERT_NE(huge, all.end());
    const run::Run run = parent::run(parent::ownfile(), huge->index, std::chrono::milliseconds(500));
    EXPECT_TRUE(run.intime);
    EXPECT_EQ(judge::judge(run).saw, "replace(p, 2) ran out of memory");
}

// A child that ends by its own alarm ended past the time limit: it did not
// return in time, and did not crash.
TEST(TimeLimit, AnEndByTheAlarmIsPastIt)
{
    const run::Run run = parent::run(parent::ownfile(), checks().size() - 1);
    const judge::Outcome outcome = judge::judge(run);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.saw, "alarmed() did not return within 3 seconds");
}
#endif

// Whether an exercise changed since the build is told by its content, found
// beside the checker or above it, else where the build found it.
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
        source_ = path.string();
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

// A tree moved after the build: the file is no longer where the build found
// it, but beside the checker's folder, as it is in every tree.
TEST_F(Changed, InATreeMovedSinceTheBuild)
{
    const exercise::Exercise exercise = built(tree() / "gone" / "1_swap.cpp");
    const auto checker = tree() / "build" / "Debug" / "exercises.exe";
    EXPECT_FALSE(checker::changed(exercise, exercise.fingerprint, checker));
    write(tree() / "exercises" / "1_swap.cpp", "");
    EXPECT_TRUE(checker::changed(exercise, exercise.fingerprint, checker));
}

// A checker built outside the tree finds the file where the build did; one
// that finds the file nowhere checks what it has.
TEST_F(Changed, WhereTheBuildFoundIt)
{
    const exercise::Exercise exercise = built(tree() / "exercises" / "1_swap.cpp");
    const auto elsewhere = tree().parent_path() / (tree().filename().string() + "-nowhere") / "exercises";
    EXPECT_FALSE(checker::changed(exercise, exercise.fingerprint, elsewhere));
    write(tree() / "exercises" / "1_swap.cpp", "// edited\n");
    EXPECT_TRUE(checker::changed(exercise, exercise.fingerprint, elsewhere));
    std::filesystem::remove(tree() / "exercises" / "1_swap.cpp");
    EXPECT_FALSE(checker::changed(exercise, exercise.fingerprint, elsewhere));
}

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
