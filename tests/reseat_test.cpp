// Black-box tests of reseat: each runs the built program as a user would and
// checks what reaches standard output, standard error and the exit status.
#include "harness.hpp"
#include "report.hpp"
#include "suite.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace std::chrono_literals;
using harness::command;
using harness::describe;
using harness::Input;
using harness::Options;
using harness::Output;
using harness::Process;
using report::aslines;
using report::shown;
using suite::byname;
using suite::moment;

// Line feeds in the whole report: its seven lines each end with one.
constexpr std::size_t reportlines = 7;

// The program under test is the Windows build, run under Wine.
constexpr bool windows = RESEAT_WINDOWS;
constexpr const char *launcher = RESEAT_LAUNCHER; // what starts it; empty: it starts itself

// How a line ends in what the program writes: text mode on Windows writes
// each line feed as a carriage return and a line feed.
const std::string lineend = windows ? "\r\n" : "\n";

// What a case that needs Linux says when it is skipped on the Windows build.
constexpr const char *linuxonly = "the Windows build under Wine: ";

// Runs the program under test with `args`, through its launcher if it has one.
Options program(std::vector<std::string> args = {})
{
    if (std::string_view(launcher).empty()) {
        return command(RESEAT_PROGRAM, std::move(args));
    }
    args.insert(args.begin(), RESEAT_PROGRAM);
    return command(launcher, std::move(args));
}

// Every test here runs the program under test.  Without Wine the Windows
// build cannot run, so each test is skipped, saying so.
class Program : public testing::Test {
protected:
    void SetUp() override
    {
        if (windows && std::string_view(launcher).empty()) {
            GTEST_SKIP() << "Wine is not installed, so the Windows build cannot be run";
        }
    }
};

// A case that the Windows build cannot have: each suite of them says why.
class LinuxOnly : public Program {
protected:
    explicit LinuxOnly(const char *why) : why_(why) {}
    void SetUp() override
    {
        Program::SetUp();
        if (windows && !IsSkipped()) {
            GTEST_SKIP() << linuxonly << why_;
        }
    }

private:
    const char *why_;
};

// A case that runs valgrind, which the build may have none of.
class Valgrind : public LinuxOnly {
protected:
    Valgrind() : LinuxOnly("valgrind runs Linux programs only") {}
    void SetUp() override
    {
        LinuxOnly::SetUp();
        if (std::string_view(VALGRIND_PROGRAM).empty() && !IsSkipped()) {
            GTEST_SKIP() << harness::novalgrind;
        }
    }
};

// Any of these, for a table of cases.
template <typename Fixture, typename Case>
class With : public Fixture, public testing::WithParamInterface<Case> {
};
template <typename Case> using ProgramWith = With<Program, Case>;

// The report exactly, but for the two addresses: A where the pointer still
// points to the first int, B once it points to the second, with the line
// ends of the platform.
testing::AssertionResult isreport(const std::string &written)
{
    std::string out = written;
    if (windows) {
        for (auto at = written.find('\n'); at != std::string::npos; at = written.find('\n', at + 1)) {
            if (at == 0 || written[at - 1] != '\r') {
                return testing::AssertionFailure()
                       << "a line feed without a carriage return: " << shown(written);
            }
        }
        out = aslines(written);
    }
    const auto seen = report::read(out);
    if (!seen) {
        return testing::AssertionFailure() << "not the report: " << shown(out);
    }
    if (seen->inside != seen->before) {
        return testing::AssertionFailure() << "inside, before reseating, newptr is not A: " << shown(out);
    }
    if (seen->after != seen->changed) {
        return testing::AssertionFailure() << "after the return, newptr is not B: " << shown(out);
    }
    if (seen->before == seen->changed) {
        return testing::AssertionFailure() << "A and B are the same address: " << shown(out);
    }
    return testing::AssertionSuccess();
}

using Waiting = Program;

// The whole report is on the screen before the program waits, and white
// space alone, however long the wait, does not end it.
TEST_F(Waiting, ShowsTheReportFirstAndOutlastsWhiteSpace)
{
    Process reseat(program());

    ASSERT_TRUE(reseat.waitlines(reportlines)) << "no report before input: " << shown(reseat.out());
    EXPECT_TRUE(isreport(reseat.out()));
    EXPECT_TRUE(reseat.watch(moment)) << "did not wait for input";

    reseat.send("\n \t\n\t  \n\n");
    EXPECT_TRUE(reseat.watch(moment)) << "white space alone ended the wait";

    reseat.send("42\n");
    EXPECT_EQ(describe(reseat.finish()), "exit 0");
    EXPECT_TRUE(isreport(reseat.out())) << "wrote more after the report";
    EXPECT_EQ(reseat.err(), "");
}

// Each input that ends the wait, after white space that it skips, all in
// one write.  Standard input stays open, so only what was typed can end it.
// (A plain number, typed after the white space, is the case above.)
struct Typed {
    const char *name;
    const char *text;
};

class EndsTheWait : public ProgramWith<Typed> {};

TEST_P(EndsTheWait, WithExitStatusZero)
{
    Process reseat(program());
    ASSERT_TRUE(reseat.waitlines(reportlines)) << "no report before input: " << shown(reseat.out());
    reseat.send(std::string("\n \t\n\t  \n\n") + GetParam().text);
    EXPECT_EQ(describe(reseat.finish()), "exit 0");
    EXPECT_TRUE(isreport(reseat.out())) << "wrote more after the report";
    EXPECT_EQ(reseat.err(), "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, EndsTheWait,
                         testing::Values(Typed{"NumberAndMore", "0 and more\n"},
                                         Typed{"TooLarge", "99999999999999999999\n"},
                                         Typed{"TextEndsItAtItsFirstCharacter", "x"}),
                         byname);

// End of input, however it comes, ends the wait too.
struct EndOfInput {
    const char *name;
    Input input;
    const char *text;
};

class EndsAtEndOfInput : public ProgramWith<EndOfInput> {};

TEST_P(EndsAtEndOfInput, WithTheWholeReport)
{
    auto options = program();
    options.input = GetParam().input;
    const auto result = harness::run(options, GetParam().text);
    EXPECT_TRUE(isreport(result.out));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(describe(result.ending), "exit 0");
}

INSTANTIATE_TEST_SUITE_P(Inputs, EndsAtEndOfInput,
                         testing::Values(EndOfInput{"Empty", Input::pipe, ""},
                                         EndOfInput{"WhiteSpaceOnly", Input::pipe, " \n\t\n\n"},
                                         EndOfInput{"NumberWithoutLineEnd", Input::pipe, "12"},
                                         EndOfInput{"InputClosed", Input::closed, ""}),
                         byname);

struct ArgumentList {
    const char *name;
    std::vector<std::string> args;
};

class Arguments : public ProgramWith<ArgumentList> {};

TEST_P(Arguments, ChangeNothing)
{
    const auto &args = GetParam().args;
    if (windows && args.size() > 1000) {
        GTEST_SKIP() << linuxonly << "a Windows command line holds at most 32767 characters";
    }
    const auto result = harness::run(program(args), "1\n");
    EXPECT_TRUE(isreport(result.out));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(describe(result.ending), "exit 0");
}

INSTANTIATE_TEST_SUITE_P(Lists, Arguments,
                         testing::Values(ArgumentList{"Help", {"--help"}},
                                         ArgumentList{"Assorted", {"-", "--", "", "5", "--version"}},
                                         ArgumentList{"Thousands",
                                                      std::vector<std::string>(5000, "argument")}),
                         byname);

class Terminal : public LinuxOnly {
protected:
    Terminal() : LinuxOnly("Wine's console redraws the screen rather than echo what is typed") {}
};

TEST_F(Terminal, ShowsTheReportAndWaitsForANumberTyped)
{
    auto options = program();
    options.input = Input::terminal;
    Process reseat(options);

    // The terminal shows each line feed as a carriage return and line feed.
    const auto asprinted = [&] { return aslines(reseat.out()); };

    ASSERT_TRUE(reseat.waitlines(reportlines)) << "no report on the terminal: " << shown(reseat.out());
    EXPECT_TRUE(isreport(asprinted()));

    reseat.send("\n");
    EXPECT_TRUE(reseat.watch(moment)) << "a blank line ended the wait";
    reseat.send("  \t\n");
    EXPECT_TRUE(reseat.watch(moment)) << "a line of blanks ended the wait";

    reseat.send("12\n");
    EXPECT_EQ(describe(reseat.finish()), "exit 0");
    // What remains on the screen is the report and the echo of what was typed.
    const auto screen = asprinted();
    const auto typed = std::string("\n  \t\n12\n");
    ASSERT_GE(screen.size(), typed.size());
    EXPECT_TRUE(isreport(screen.substr(0, screen.size() - typed.size())));
    EXPECT_EQ(shown(screen.substr(screen.size() - typed.size())), shown(typed));
    EXPECT_EQ(reseat.err(), "");
}

class Idle : public LinuxOnly {
protected:
    Idle() : LinuxOnly("the time would be Wine's own start-up") {}
};

TEST_F(Idle, WaitingCostsNoProcessorTime)
{
    Process reseat(program());
    ASSERT_TRUE(reseat.waitlines(reportlines));
    EXPECT_TRUE(reseat.watch(1s));
    reseat.send("0\n");
    const auto ending = reseat.finish();
    EXPECT_EQ(describe(ending), "exit 0");
    // A second of waiting in a blocking read costs next to nothing; a
    // program that polls or spins would use most of that second.
    EXPECT_LT(ending.cpuseconds, 0.25);
}

// Instructions executed by one run of `path` with no input, start-up included.
double instructions(const std::string &path)
{
    const auto result =
        harness::run(command(VALGRIND_PROGRAM, {"--tool=callgrind", "--callgrind-out-file=/dev/null", path}));
    const std::string label = "Collected : ";
    const auto at = result.err.find(label);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no count from valgrind: " << result.err;
        return 0;
    }
    return std::stod(result.err.substr(at + label.size()));
}

using Startup = Valgrind;

TEST_F(Startup, CostsLittleMoreThanAnEmptyMain)
{
    // Instruction counts, unlike times, do not depend on what else the machine is doing.
    const double empty = instructions(EMPTYMAIN_PROGRAM);
    const double reseat = instructions(RESEAT_PROGRAM);
    EXPECT_LT(reseat, empty * 1.05) << "reseat: " << reseat << " instructions, an empty main: " << empty;
}

// Runs under memcheck end to end: no memory error anywhere, and nothing left
// allocated at exit but the ints the program keeps on purpose.
struct Checked {
    const char *name;
    const char *path;
    const char *failingallocation;
    const char *inuse; // valgrind's account of what is still allocated at exit
    const char *ending;
};

class Memcheck : public With<Valgrind, Checked> {};

// After the out-of-memory exception: the first int, and whatever the C++
// runtime keeps once a thread has thrown.  libc++'s runtime keeps that
// thread's exception state, 16 bytes; libstdc++'s keeps nothing.
#ifdef _LIBCPP_VERSION
constexpr const char *inuseafterthrow = "20 bytes in 2 blocks";
#else
constexpr const char *inuseafterthrow = "4 bytes in 1 blocks";
#endif

TEST_P(Memcheck, FindsNoErrorAndOnlyTheKeptInts)
{
    // nouserintercepts: the test build's own operator new must stay in charge.
    auto options =
        command(VALGRIND_PROGRAM,
                {"--error-exitcode=99", "--soname-synonyms=somalloc=nouserintercepts", GetParam().path});
    options.env.push_back(std::string("RESEAT_FAIL_NEW=") + GetParam().failingallocation);
    const auto result = harness::run(options, "5\n");
    EXPECT_EQ(describe(result.ending), GetParam().ending) << result.err;
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "ERROR SUMMARY: 0 errors", result.err);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, std::string("in use at exit: ") + GetParam().inuse, result.err);
    // Debug information valgrind cannot read would leave its reports without source lines.
    EXPECT_PRED_FORMAT2(testing::IsNotSubstring, "Serious error", result.err);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Memcheck,
    testing::Values(Checked{"Whole", RESEAT_PROGRAM, "0", "8 bytes in 2 blocks", "exit 0"},
                    // The exception's way out of testfunc frees everything but the first int.
                    Checked{"OutOfMemory", RESEAT_FAILNEW_PROGRAM, "2", inuseafterthrow, "exit 1"}),
    byname);

// Standard output that cannot be written is reported, and the program still
// waits before it ends with a failure status.
struct BadOutput {
    const char *name;
    Output output;
    int cause; // the errno value the failed write sets
};

// The reason as this system's C library words it ("Bad file descriptor" with
// glibc), so the expectation stays exact wherever the tests run.
std::string reason(int cause)
{
    return std::generic_category().message(cause);
}

class UnwritableOutput : public ProgramWith<BadOutput> {};

TEST_P(UnwritableOutput, IsReportedAndFailsAfterTheWait)
{
    auto options = program();
    options.output = GetParam().output;
    Process reseat(options);

    ASSERT_TRUE(reseat.waiterrline()) << "nothing said on standard error: " << shown(reseat.err());
    EXPECT_EQ(shown(reseat.err()),
              shown("reseat: cannot write to standard output: " + reason(GetParam().cause) + lineend));
    EXPECT_TRUE(reseat.watch(moment)) << "did not wait for input";

    reseat.send("1\n");
    EXPECT_EQ(describe(reseat.finish()), "exit 1");
    EXPECT_EQ(std::count(reseat.err().begin(), reseat.err().end(), '\n'), 1) << shown(reseat.err());
}

INSTANTIATE_TEST_SUITE_P(Outputs, UnwritableOutput,
                         testing::Values(BadOutput{"Closed", Output::closed, EBADF},
                                         BadOutput{"Full", Output::full, ENOSPC}),
                         byname);

class ReaderGone : public LinuxOnly {
protected:
    ReaderGone() : LinuxOnly("Windows has no SIGPIPE") {}
};

TEST_F(ReaderGone, EndsTheProgramQuietlyBySigpipe)
{
    auto options = program();
    options.output = Output::broken;
    const auto result = harness::run(options, "1\n");
    harness::Ending sigpipe;
    sigpipe.signal = SIGPIPE;
    EXPECT_EQ(describe(result.ending), describe(sigpipe));
    EXPECT_EQ(result.err, "");
}

// The test build of the program in which allocations fail, or kill it, on demand.
class FailNew : public LinuxOnly {
protected:
    FailNew() : LinuxOnly("the build whose allocations fail on demand is a Linux one") {}
};

using Report = FailNew;

// testfunc's allocation comes after the first line has been flushed, so a
// crash there leaves the reader that line, and only that.
TEST_F(Report, ShowsTheFirstLineBeforeTestfuncRuns)
{
    auto options = command(RESEAT_FAILNEW_PROGRAM);
    options.env.emplace_back("RESEAT_KILL_NEW=2");
    const auto result = harness::run(options, "1\n");
    harness::Ending killed;
    killed.signal = SIGKILL;
    EXPECT_EQ(describe(result.ending), describe(killed));
    EXPECT_TRUE(report::match(result.out, "\n Before testfunc newptr is: %p\n")) << shown(result.out);
}

// The test build of the program in which the Nth allocation fails.
struct Shortage {
    const char *name;
    const char *failingallocation;
    const char *out; // all of standard output, %p standing for an address; null for the whole report
    const char *err;
    const char *ending;
};

class OutOfMemory : public With<FailNew, Shortage> {};

TEST_P(OutOfMemory, IsReportedWithoutAnAbort)
{
    auto options = command(RESEAT_FAILNEW_PROGRAM);
    options.env.push_back(std::string("RESEAT_FAIL_NEW=") + GetParam().failingallocation);
    const auto result = harness::run(options, "1\n");
    if (GetParam().out == nullptr) {
        EXPECT_TRUE(isreport(result.out));
    } else {
        EXPECT_TRUE(report::match(result.out, GetParam().out)) << shown(result.out);
    }
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(describe(result.ending), GetParam().ending);
}

INSTANTIATE_TEST_SUITE_P(
    Allocations, OutOfMemory,
    testing::Values(Shortage{"First", "1", "", "reseat: out of memory\n", "exit 1"},
                    // testfunc allocates before it writes, so only main's first line shows.
                    Shortage{"Second", "2", "\n Before testfunc newptr is: %p\n", "reseat: out of memory\n",
                             "exit 1"},
                    // There is no third: the run is a normal one.
                    Shortage{"None", "3", nullptr, "", "exit 0"}),
    byname);

} // namespace
