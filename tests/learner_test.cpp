// Tests of what the README tells a learner: that the variants of the program
// print what it says, that its drawings hold what gdb finds in memory, and
// that its debugger session is what a terminal shows.  Each runs the built
// programs, or gdb, as the learner would.
#include "harness.hpp"
#include "report.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;
using harness::command;
using harness::describe;
using report::shown;

constexpr auto byname = [](const auto &info) { return std::string(info.param.name); };

// How long a program must go on running to count as waiting for input.
constexpr auto moment = 300ms;

bool startswith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The rest of the first line that starts with `prefix`, or "" if none does.
std::string after(const std::vector<std::string> &lines, std::string_view prefix)
{
    for (const auto &line : lines) {
        if (startswith(line, prefix)) {
            return line.substr(prefix.size());
        }
    }
    return "";
}

std::vector<std::string> splitlines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        lines.push_back(line);
    }
    return lines;
}

// The lines, each ended with a line feed.
std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const auto &line : lines) {
        text += line + '\n';
    }
    return text;
}

// Each variant prints the same report; where main's newptr ends up differs.
// Only reseat itself waits for a number before it ends.
struct Variant {
    const char *name;
    const char *path;
    bool callersees; // main's newptr ends at the new int (else it stays at the first)
    bool waits;
};

class Variants : public testing::TestWithParam<Variant> {};

TEST_P(Variants, ShowWhetherTheCallersPointerMoved)
{
    harness::Process program(command(GetParam().path));
    if (GetParam().waits) {
        EXPECT_TRUE(program.stillrunning(moment)) << "ended without waiting for a number";
        program.send("1\n");
    }
    // Standard input stays open: a program that waited would be killed at the time limit.
    EXPECT_EQ(describe(program.finish()), "exit 0");
    EXPECT_EQ(program.err(), "");
    const auto seen = report::read(program.out());
    ASSERT_TRUE(seen) << "not the report: " << shown(program.out());
    EXPECT_EQ(seen->inside, seen->before) << "testfunc was not handed the first address";
    EXPECT_NE(seen->changed, seen->before) << "testfunc did not move its newptr";
    if (GetParam().callersees) {
        EXPECT_EQ(seen->after, seen->changed) << "main's newptr did not move to the new int";
    } else {
        EXPECT_EQ(seen->after, seen->before) << "main's newptr moved although testfunc had a copy";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Variants,
                         testing::Values(Variant{"Reference", LEARNER_PROGRAM, true, true},
                                         Variant{"ByValue", BYVALUE_PROGRAM, false, false},
                                         Variant{"PointerToPointer", POINTERTOPOINTER_PROGRAM, true, false},
                                         Variant{"UniquePtr", UNIQUEPTR_PROGRAM, true, false}),
                         byname);

// What each variant leaves allocated when it ends, by valgrind's account.
// (reseat's own two ints are counted by its memcheck test.)
struct Leftover {
    const char *name;
    const char *path;
    const char *inuse;
};

class Ownership : public testing::TestWithParam<Leftover> {};

TEST_P(Ownership, DecidesWhatIsLeftAllocated)
{
    if (std::string_view(VALGRIND_PROGRAM).empty()) {
        GTEST_SKIP() << harness::novalgrind;
    }
    const auto result =
        harness::run(command(VALGRIND_PROGRAM, {"--error-exitcode=99", GetParam().path}), "1\n");
    EXPECT_EQ(describe(result.ending), "exit 0") << result.err;
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "ERROR SUMMARY: 0 errors", result.err);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, std::string("in use at exit: ") + GetParam().inuse, result.err);
}

INSTANTIATE_TEST_SUITE_P(Programs, Ownership,
                         testing::Values(Leftover{"UniquePtrFreesBoth", UNIQUEPTR_PROGRAM,
                                                  "0 bytes in 0 blocks"},
                                         Leftover{"ListFreesEveryNode", LIST_PROGRAM, "0 bytes in 0 blocks"}),
                         byname);

// gdb's options for the tests: no settings of the user's, and nothing to
// fetch, since the program carries its own debug information.
harness::Options gdb(std::vector<std::string> args)
{
    args.insert(args.begin(), {"-q", "-nx"});
    auto options = command(GDB_PROGRAM, std::move(args));
    options.env.emplace_back("DEBUGINFOD_URLS=");
    return options;
}

// The README's drawings, checked in memory: where each newptr lives, and
// what it holds when testfunc starts.
enum class Parameter {
    reference,        // testfunc's newptr is main's: one box
    copy,             // testfunc's newptr is a box of its own, holding the same address A
    pointertopointer, // testfunc's newptr is a box of its own, holding main's newptr's address
};

struct Drawing {
    const char *name;
    const char *path; // a Debug build, where newptr is where the source says
    Parameter parameter;
};

// An address range of the process, by the name /proc gives it ("[stack]", "[heap]").
struct Range {
    unsigned long long start = 0;
    unsigned long long end = 0;
};

Range mapping(const std::vector<std::string> &lines, std::string_view name)
{
    for (const auto &line : lines) {
        std::istringstream fields(line);
        std::string start;
        std::string end;
        std::string last;
        fields >> start >> end;
        for (std::string field; fields >> field;) {
            last = field;
        }
        if (last == name && startswith(start, "0x") && startswith(end, "0x")) {
            return Range{std::stoull(start, nullptr, 16), std::stoull(end, nullptr, 16)};
        }
    }
    return {};
}

testing::AssertionResult isin(const char *addressexpr, const char * /*rangeexpr*/, const std::string &address,
                              const Range &range)
{
    if (startswith(address, "0x")) {
        const auto value = std::stoull(address, nullptr, 16);
        if (range.start <= value && value < range.end) {
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << addressexpr << " (" << address << ") is not in its part of memory";
}

// The last word of a line that gdb printed for `print`: the value itself.
std::string value(const std::vector<std::string> &lines, std::string_view history)
{
    const std::string rest = after(lines, history);
    return rest.substr(rest.rfind(' ') + 1);
}

class Drawings : public testing::TestWithParam<Drawing> {};

TEST_P(Drawings, HoldWhatGdbFindsInMemory)
{
    if (std::string_view(GDB_PROGRAM).empty()) {
        GTEST_SKIP() << "gdb is not installed";
    }
    const auto result =
        harness::run(gdb({"-batch", "-ex", "break testfunc", "-ex", "run", "-ex", "print &newptr", "-ex",
                          "print newptr", "-ex", "up", "-ex", "print &newptr", "-ex", "print newptr", "-ex",
                          "info proc mappings", GetParam().path}));
    const auto lines = splitlines(result.out);
    const std::string context = "gdb wrote:\n" + result.out + "\non standard error:\n" + result.err;
    EXPECT_EQ(describe(result.ending), "exit 0") << context;

    const std::string testfuncs = value(lines, "$1 = ");     // &newptr in testfunc
    const std::string testfuncholds = value(lines, "$2 = "); // newptr in testfunc
    const std::string mains = value(lines, "$3 = ");         // &newptr in main
    const std::string a = value(lines, "$4 = ");             // newptr in main
    const Range stack = mapping(lines, "[stack]");
    const Range heap = mapping(lines, "[heap]");
    ASSERT_NE(heap.end, 0U) << context;

    EXPECT_PRED_FORMAT2(isin, mains, stack) << "main's newptr\n" << context;
    EXPECT_PRED_FORMAT2(isin, testfuncs, stack) << "testfunc's newptr\n" << context;
    EXPECT_PRED_FORMAT2(isin, a, heap) << "int A\n" << context;
    switch (GetParam().parameter) {
    case Parameter::reference:
        EXPECT_EQ(testfuncs, mains) << "not one box\n" << context;
        EXPECT_EQ(testfuncholds, a) << context;
        break;
    case Parameter::copy:
        EXPECT_NE(testfuncs, mains) << "not two boxes\n" << context;
        EXPECT_EQ(testfuncholds, a) << "the copy does not hold A\n" << context;
        break;
    case Parameter::pointertopointer:
        EXPECT_NE(testfuncs, mains) << "not two boxes\n" << context;
        EXPECT_EQ(testfuncholds, mains) << "testfunc's newptr does not hold main's newptr's address\n"
                                        << context;
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Drawings,
                         testing::Values(Drawing{"Reference", LEARNER_PROGRAM, Parameter::reference},
                                         Drawing{"ByValue", LEARNER_BYVALUE_PROGRAM, Parameter::copy},
                                         Drawing{"PointerToPointer", LEARNER_POINTERTOPOINTER_PROGRAM,
                                                 Parameter::pointertopointer}),
                         byname);

// The README, line by line.
std::vector<std::string> readme()
{
    std::ifstream file(README_FILE);
    std::ostringstream text;
    text << file.rdbuf();
    return splitlines(text.str());
}

// The lines from the one after `first` up to the next that starts with `end`.
std::vector<std::string> section(const std::vector<std::string> &lines, std::string_view first,
                                 std::string_view end)
{
    auto begin = std::find(lines.begin(), lines.end(), first);
    if (begin == lines.end()) {
        return {};
    }
    ++begin;
    return {begin,
            std::find_if(begin, lines.end(), [&](const std::string &line) { return startswith(line, end); })};
}

// The README's gdb session, from the line after the command that starts gdb
// to the end of its block, and the text that introduces it.
const std::string gdbcommand = "$ gdb -q build/reseat";
const std::string prompt = "(gdb) ";

std::vector<std::string> readmesession()
{
    return section(readme(), gdbcommand, "```");
}

bool ishex(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || (c >= 'a' && c <= 'f');
}

// The length of the address at the start of `text` ("0x" and hex digits), or 0.
std::size_t addresslength(std::string_view text)
{
    if (!startswith(text, "0x") || text.size() < 3 || !ishex(text[2])) {
        return 0;
    }
    std::size_t length = 2;
    while (length < text.size() && ishex(text[length])) {
        ++length;
    }
    return length;
}

// A README line against a line of the terminal: exactly the same, except that
// an address stands for any address, the number after "process " for any
// number, and "..." before a "/" for any path leading to what follows.
bool matches(std::string_view pattern, std::string_view line)
{
    if (pattern.empty()) {
        return line.empty();
    }
    if (const std::size_t length = addresslength(pattern); length != 0) {
        const std::size_t other = addresslength(line);
        return other != 0 && matches(pattern.substr(length), line.substr(other));
    }
    constexpr std::string_view process = "process ";
    if (startswith(pattern, process) && startswith(line, process)) {
        const auto digits = [](std::string_view text) {
            std::size_t n = 0;
            while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n])) != 0) {
                ++n;
            }
            return n;
        };
        const std::size_t mine = digits(pattern.substr(process.size()));
        const std::size_t theirs = digits(line.substr(process.size()));
        if (mine != 0) {
            return theirs != 0 &&
                   matches(pattern.substr(process.size() + mine), line.substr(process.size() + theirs));
        }
    }
    if (startswith(pattern, ".../")) {
        for (std::size_t n = 1; n < line.size() && line[n - 1] != ' '; ++n) {
            if (matches(pattern.substr(3), line.substr(n))) {
                return true;
            }
        }
        return false;
    }
    return !line.empty() && pattern.front() == line.front() && matches(pattern.substr(1), line.substr(1));
}

// A line as a terminal shows it: a tab moves to the next multiple of eight columns.
std::string expandtabs(const std::string &line)
{
    std::string shown;
    for (const char c : line) {
        if (c == '\t') {
            shown.append(8 - shown.size() % 8, ' ');
        } else {
            shown += c;
        }
    }
    return shown;
}

// gdb breaks a frame's line before " at FILE:LINE" where the terminal is too
// narrow for it, which depends on the length of the folder's path; such a
// line is read joined to the one before it, in the README and on the terminal alike.
std::vector<std::string> joinwrapped(const std::vector<std::string> &lines)
{
    std::vector<std::string> joined;
    for (const auto &line : lines) {
        if (startswith(line, "    at ") && !joined.empty()) {
            joined.back() += line.substr(3);
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

// What the terminal shows: its complete lines, and the line it is on.
struct Screen {
    std::vector<std::string> lines;
    std::string current;
};

Screen screen(const std::string &written)
{
    const std::string text = report::aslines(written);
    Screen result;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(expandtabs(text.substr(start, end - start)));
        start = end + 1;
    }
    result.lines = joinwrapped(lines);
    result.current = text.substr(start);
    return result;
}

// What gdb says that does not depend on the program, or depends on the
// machine: a README that says its transcript is shortened may leave it out.
bool ischatter(std::string_view line)
{
    constexpr std::array<std::string_view, 5> chatter{
        "Reading symbols from ", "Starting program: ", "[Thread debugging using libthread_db enabled]",
        "Using host libthread_db library ", "Continuing."};
    return std::any_of(chatter.begin(), chatter.end(),
                       [&](std::string_view said) { return startswith(line, said); });
}

// How far the terminal's lines agree with the README's, in order.
struct Agreement {
    std::size_t readme = 0;   // README lines matched
    std::size_t terminal = 0; // terminal lines matched or skipped
    bool differs = false;     // stopped at a terminal line the README does not have there
};

Agreement compare(const std::vector<std::string> &expected, const std::vector<std::string> &lines,
                  bool shortened)
{
    Agreement agreement;
    for (; agreement.terminal < lines.size(); ++agreement.terminal) {
        const std::string &line = lines[agreement.terminal];
        if (agreement.readme < expected.size() && matches(expected[agreement.readme], line)) {
            ++agreement.readme;
        } else if (!(shortened && ischatter(line))) {
            agreement.differs = true;
            break;
        }
    }
    return agreement;
}

bool isnumber(const std::string &line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Plays the learner at the terminal: types each command once gdb prompts
// for it, and the number once the program waits for it, each ended with the
// Enter key.  Stops typing where the terminal shows something other than
// `expected`, and then returns false.
bool typesession(harness::Process &session, const std::vector<std::string> &expected, bool shortened)
{
    // Waits until the terminal shows the README's lines before `upto` and
    // stands on a line that holds `current` (a prompt, or nothing yet).
    // False if it shows something else, or nothing more within the time limit.
    const auto await = [&](std::size_t upto, const std::string &current) {
        const auto deadline = std::chrono::steady_clock::now() + harness::patience;
        for (;;) {
            const Screen now = screen(session.out());
            const Agreement agreement = compare(expected, now.lines, shortened);
            if (agreement.differs) {
                return false;
            }
            if (agreement.readme == upto && agreement.terminal == now.lines.size() &&
                now.current == current) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= deadline || !session.stillrunning(20ms)) {
                return false;
            }
        }
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const bool command = startswith(expected[i], prompt);
        if (!command && !isnumber(expected[i])) {
            continue;
        }
        if (!await(i, command ? prompt : "")) {
            return false;
        }
        session.send((command ? expected[i].substr(prompt.size()) : expected[i]) + "\r");
    }
    return true;
}

// All the terminal shows, for a failure's message.
std::string text(const Screen &screen)
{
    return joined(screen.lines) + screen.current;
}

TEST(Debugger, ShowsOnATerminalWhatTheReadmeShows)
{
    if (std::string_view(GDB_PROGRAM).empty()) {
        GTEST_SKIP() << "gdb is not installed";
    }
    const auto lines = readme();
    const auto expected = joinwrapped(readmesession());
    ASSERT_FALSE(expected.empty()) << "no gdb session in " << README_FILE;
    const bool shortened =
        joined(section(lines, "## Watch it in a debugger", gdbcommand)).find("shortened") !=
        std::string::npos;

    // gdb and the program share one terminal, as they do for the learner.  A
    // dumb one of the usual 80 columns, so that what gdb writes is what the
    // screen shows: no colours and no control sequences.
    auto options = gdb({LEARNER_PROGRAM});
    options.input = harness::Input::terminal;
    options.env.insert(options.env.end(), {"TERM=dumb", "COLUMNS=80", "LINES=24"});
    harness::Process session(options);

    const bool typedall = typesession(session, expected, shortened);
    const auto ending = session.finish(typedall ? harness::patience : 1s);

    const Screen seen = screen(session.out());
    const std::string context =
        "the terminal showed:\n" + text(seen) + "\non standard error:\n" + session.err();

    // Line by line as the README shows it, blank lines included.
    const Agreement agreement = compare(expected, seen.lines, shortened);
    ASSERT_FALSE(agreement.differs) << "the README shows "
                                    << (agreement.readme < expected.size() ? shown(expected[agreement.readme])
                                                                           : "nothing more")
                                    << " where the terminal shows " << shown(seen.lines[agreement.terminal])
                                    << "\n"
                                    << context;
    ASSERT_EQ(agreement.readme, expected.size())
        << "the terminal does not show " << shown(expected[agreement.readme]) << "\n"
        << context;
    EXPECT_EQ(seen.current, "") << context;
    EXPECT_EQ(session.err(), "");
    EXPECT_EQ(describe(ending), "exit 0") << context;

    // And it shows what the README says: testfunc's newptr and main's are one
    // variable, at one address, whose value the assignment changes from A to B.
    const std::string intestfunc = after(seen.lines, "$1 = (int **) ");
    const std::string a = after(seen.lines, " Before testfunc newptr is: ");
    const std::string b = after(seen.lines, " inside fuct newptr changed to: ");
    ASSERT_NE(intestfunc, "") << context;
    EXPECT_EQ(after(seen.lines, "$2 = (int **) "), intestfunc)
        << "main's newptr is not where testfunc's newptr is\n"
        << context;
    EXPECT_NE(a, b) << context;
    EXPECT_EQ(after(seen.lines, "$3 = (int *&) "), "@" + intestfunc + ": " + a) << "before: not A\n"
                                                                                << context;
    EXPECT_EQ(after(seen.lines, "$4 = (int *&) "), "@" + intestfunc + ": " + b) << "after: not B\n"
                                                                                << context;
}

// The drawing of memory names what the README's gdb session shows: main's
// newptr by the address gdb prints after "@", and A and B by theirs.
TEST(Readme, DrawingNamesWhatTheDebuggerShows)
{
    const auto sessionlines = readmesession();
    const std::string session = joined(sessionlines);
    const std::string newptr = after(sessionlines, "$1 = (int **) ");
    ASSERT_NE(newptr, "") << "no gdb session in " << README_FILE;

    const std::string drawing = joined(section(readme(), "## What happens in memory", "## "));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "@" + newptr, drawing);
    for (std::size_t at = drawing.find("0x"); at != std::string::npos; at = drawing.find("0x", at + 2)) {
        const std::string address = drawing.substr(at, addresslength(drawing.substr(at)));
        EXPECT_PRED_FORMAT2(testing::IsSubstring, address, session) << "in the drawing, not in the session";
    }
}

// ---------------------------------------------------------------------------
// The linked list: build/list, its run and its drawing as the README shows them.
// ---------------------------------------------------------------------------

TEST(List, PrintsWhatTheReadmeShows)
{
    const auto run = section(readme(), "$ build/list", "$");
    ASSERT_FALSE(run.empty()) << "no run of build/list in " << README_FILE;
    const auto result = harness::run(command(LIST_PROGRAM));
    EXPECT_EQ(describe(result.ending), "exit 0");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, joined(run));
}

// The number of the first line of `file` that holds `text`, or 0.
std::size_t linenumber(const char *file, std::string_view text)
{
    std::ifstream source(file);
    std::size_t number = 1;
    for (std::string line; std::getline(source, line); ++number) {
        if (line.find(text) != std::string::npos) {
            return number;
        }
    }
    return 0;
}

// Stopped where removefirst unlinks a node: first 2, from the middle of
// 1, 2, 3, then 1, from the front of 1, 3.
TEST(List, DrawingHoldsWhatGdbFindsInMemory)
{
    if (std::string_view(GDB_PROGRAM).empty()) {
        GTEST_SKIP() << "gdb is not installed";
    }
    const std::size_t unlink = linenumber(LIST_SOURCE, "*link = found->next;");
    ASSERT_NE(unlink, 0U) << "no *link = found->next; in " << LIST_SOURCE;
    const std::string breakpoint = "break " + std::string(LIST_SOURCE) + ":" + std::to_string(unlink);
    std::vector<std::string> args{"-batch", "-ex", breakpoint};
    for (const char *step : {"run", "print &link", "print link", "print *link", "print (*link)->next", "next",
                             "print *link", "up", "print &head", "print &head->next", "print head",
                             "continue", "print link", "print *link", "info proc mappings"}) {
        args.insert(args.end(), {"-ex", step});
    }
    args.emplace_back(LEARNER_LIST_PROGRAM);
    const auto result = harness::run(gdb(args));
    const auto lines = splitlines(result.out);
    const std::string context = "gdb wrote:\n" + result.out + "\non standard error:\n" + result.err;
    EXPECT_EQ(describe(result.ending), "exit 0") << context;

    const std::string l = value(lines, "$1 = ");         // @L, removefirst's link
    const std::string link = value(lines, "$2 = ");      // what link holds, removing 2
    const std::string node2 = value(lines, "$3 = ");     // *link before the assignment
    const std::string node3 = value(lines, "$4 = ");     // node 2's next
    const std::string moved = value(lines, "$5 = ");     // *link after it
    const std::string h = value(lines, "$6 = ");         // @H, main's head
    const std::string node1next = value(lines, "$7 = "); // the address of node 1's next
    const std::string node1 = value(lines, "$8 = ");     // main's head
    const std::string headlink = value(lines, "$9 = ");  // what link holds, removing 1
    const std::string first = value(lines, "$10 = ");    // *link then
    const Range stack = mapping(lines, "[stack]");
    const Range heap = mapping(lines, "[heap]");
    ASSERT_NE(heap.end, 0U) << context;

    EXPECT_PRED_FORMAT2(isin, h, stack) << "main's head\n" << context;
    EXPECT_PRED_FORMAT2(isin, l, stack) << "removefirst's link\n" << context;
    for (const auto &node : {node1, node2, node3}) {
        EXPECT_PRED_FORMAT2(isin, node, heap) << "a node\n" << context;
    }
    EXPECT_PRED_FORMAT2(isin, link, heap) << "node 1's next\n" << context;
    EXPECT_EQ(link, node1next) << "link does not hold the address of node 1's next\n" << context;
    EXPECT_NE(node2, node3) << context;
    EXPECT_EQ(moved, node3) << "node 1's next does not lead to node 3 after the assignment\n" << context;
    EXPECT_EQ(headlink, h) << "removing the first node, link does not hold @H\n" << context;
    EXPECT_EQ(first, node1) << "removing the first node, *link is not main's head\n" << context;
}

} // namespace
