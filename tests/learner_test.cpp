// Tests of what the course tells a learner, in the README and the lesson
// pages: that the variants of the program print what it says, that its
// drawings hold what gdb finds in memory, that its debugger sessions are what
// a terminal shows, and that what it quotes of the program, the compiler,
// valgrind and objdump is what they say.  Each runs the built programs, or
// the tools, as the learner would.
#include "harness.hpp"
#include "report.hpp"
#include "suite.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/personality.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using harness::command;
using harness::describe;
using report::ishex;
using report::shown;
using suite::byname;
using suite::moment;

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
        EXPECT_TRUE(program.watch(moment)) << "ended without waiting for a number";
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

// What each variant leaves allocated when it ends, by valgrind's account:
// byvalue and pointertopointer, like reseat, never free their two ints.
// (reseat's own are counted by its memcheck test.)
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

INSTANTIATE_TEST_SUITE_P(
    Programs, Ownership,
    testing::Values(Leftover{"ByValueLeavesBoth", BYVALUE_PROGRAM, "8 bytes in 2 blocks"},
                    Leftover{"PointerToPointerLeavesBoth", POINTERTOPOINTER_PROGRAM, "8 bytes in 2 blocks"},
                    Leftover{"UniquePtrFreesBoth", UNIQUEPTR_PROGRAM, "0 bytes in 0 blocks"},
                    Leftover{"ListFreesEveryNode", LIST_PROGRAM, "0 bytes in 0 blocks"}),
    byname);

// Why no debugger can be tested here, or "" if one can.  A debugger starts
// the program traced (ptrace) and, as the lesson's fixed addresses need,
// with address randomisation off (personality); containers often refuse
// either.  A child of this test asks for both, as a debugger's child does.
std::string debuggingrefused()
{
    enum : int { traced = 0, norandomisation = 1, notrace = 2 };
    const pid_t pid = fork();
    if (pid == 0) {
        const int current = personality(0xffffffff);
        if (current == -1 || personality(static_cast<unsigned long>(current) | ADDR_NO_RANDOMIZE) == -1) {
            _exit(norandomisation);
        }
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): ptrace is declared with C's ...
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == -1) {
            _exit(notrace);
        }
        raise(SIGSTOP);
        _exit(traced);
    }
    if (pid == -1) {
        return "cannot start a process to ask whether debugging is allowed";
    }
    int status = 0;
    waitpid(pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return "";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == norandomisation) {
        return "this system refuses personality(ADDR_NO_RANDOMIZE), so a debugger cannot turn off "
               "address randomisation";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == notrace) {
        return "this system refuses ptrace (seccomp, or Yama's ptrace_scope), so no debugger can run "
               "the program";
    }
    return "could not tell whether this system allows debugging";
}

// Why a test that runs `debugger` cannot run here, or "" if it can.
std::string cannotdebug(std::string_view debugger)
{
    if (debugger.empty()) {
        return "the debugger is not installed";
    }
    return debuggingrefused();
}

// gdb's options for the tests: no settings of the user's, and nothing to
// fetch, since the program carries its own debug information.
harness::Options gdb(std::vector<std::string> args)
{
    args.insert(args.begin(), {"-q", "-nx"});
    auto options = command(GDB_PROGRAM, std::move(args));
    options.env.emplace_back("DEBUGINFOD_URLS=");
    return options;
}

// lldb's: no settings of the user's either.
harness::Options lldb(std::vector<std::string> args)
{
    args.insert(args.begin(), "--no-lldbinit");
    return command(LLDB_PROGRAM, std::move(args));
}

// The lessons' drawings, checked in memory: where each newptr lives, and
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
    if (const std::string reason = cannotdebug(GDB_PROGRAM); !reason.empty()) {
        GTEST_SKIP() << reason;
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
        // One box holding A: the debugger sessions check that on this
        // program, with these commands, as the lesson shows them.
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

// The reference's row checks only where the boxes are, on the stack and the
// heap, which nothing else does.
INSTANTIATE_TEST_SUITE_P(Programs, Drawings,
                         testing::Values(Drawing{"Reference", LEARNER_PROGRAM, Parameter::reference},
                                         Drawing{"ByValue", LEARNER_BYVALUE_PROGRAM, Parameter::copy},
                                         Drawing{"PointerToPointer", LEARNER_POINTERTOPOINTER_PROGRAM,
                                                 Parameter::pointertopointer}),
                         byname);

// A line without the blanks and carriage returns at its end, which a
// terminal does not show.
std::string trimmed(std::string line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

// The course's pages: the README, then each lesson page.
std::vector<std::string> pages()
{
    std::vector<std::string> found{README_FILE};
    for (const auto &entry : std::filesystem::directory_iterator(LESSONS_DIR)) {
        if (entry.path().extension() == ".md") {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// A page, line by line.
std::vector<std::string> page(const std::string &path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> lines = splitlines(text.str());
    std::transform(lines.begin(), lines.end(), lines.begin(), trimmed);
    return lines;
}

// The course as running text: each page's lines joined with single blanks,
// so that a phrase is found wherever its lines break.
std::string prose()
{
    std::string text;
    for (const auto &path : pages()) {
        for (const auto &line : page(path)) {
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                text += word + ' ';
            }
        }
        text += '\n';
    }
    return text;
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

// The code blocks among `lines`, each without its fences.
std::vector<std::vector<std::string>> blocks(const std::vector<std::string> &lines)
{
    std::vector<std::vector<std::string>> found;
    bool inside = false;
    for (const auto &line : lines) {
        if (startswith(line, "```")) {
            inside = !inside;
            if (inside) {
                found.emplace_back();
            }
        } else if (inside) {
            found.back().push_back(line);
        }
    }
    return found;
}

// The course marks each text that a test reads with a comment that GitHub
// does not show, `<!-- marker: NAME -->`, on the line before it: headings,
// the order of the sections and the page a text is on may change without
// the tests noticing.  The marker's line.
std::string markerline(std::string_view name)
{
    return "<!-- marker: " + std::string(name) + " -->";
}

// The pages that hold the marker `name`: one, where the course is right.
std::vector<std::string> pageswith(std::string_view name)
{
    std::vector<std::string> found;
    for (const auto &path : pages()) {
        const auto lines = page(path);
        if (std::find(lines.begin(), lines.end(), markerline(name)) != lines.end()) {
            found.push_back(path);
        }
    }
    return found;
}

// The first code block after the marker `name`, before the next marker;
// empty if no page, or more than one, holds the marker.
std::vector<std::string> marked(std::string_view name)
{
    const auto holders = pageswith(name);
    if (holders.size() != 1) {
        return {};
    }
    const auto found = blocks(section(page(holders.front()), markerline(name), "<!-- marker: "));
    return found.empty() ? std::vector<std::string>{} : found.front();
}

// For a failure's message: where the marker `name` was looked for.
std::string where(std::string_view name)
{
    const auto holders = pageswith(name);
    if (holders.empty()) {
        return "no page of the course holds " + markerline(name);
    }
    std::string text = markerline(name) + " is on";
    for (const auto &path : holders) {
        text += " " + path;
    }
    return text;
}

// The block after the marker `name` without its first line, which must be
// `first`; empty if it is not.
std::vector<std::string> markedafter(std::string_view name, std::string_view first)
{
    const auto block = marked(name);
    if (block.empty() || block.front() != first) {
        return {};
    }
    return {block.begin() + 1, block.end()};
}

// The length of the address at the start of `text`, as a debugger writes it:
// 0x and hexadecimal digits, zero-padded or not; 0 if there is none.
std::size_t anyaddresslength(std::string_view text)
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

// The addresses in `text`, in order, as numbers.
std::vector<unsigned long long> addresses(std::string_view text)
{
    std::vector<unsigned long long> found;
    for (std::size_t at = text.find("0x"); at != std::string_view::npos; at = text.find("0x", at + 2)) {
        if (const std::size_t length = anyaddresslength(text.substr(at)); length != 0) {
            found.push_back(std::stoull(std::string(text.substr(at, length)), nullptr, 16));
        }
    }
    return found;
}

// The count of decimal digits at the start of `text`.
std::size_t digits(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n])) != 0) {
        ++n;
    }
    return n;
}

// A lesson's line against a line of the terminal: exactly the same, except that
// an address stands for any address, the number after "process " or
// "Process " for any number, "..." before a "/" for any path leading to what
// follows, and a closing "…" for the rest of the line, whatever it is.
bool matches(std::string_view pattern, std::string_view line)
{
    if (pattern.empty()) {
        return line.empty();
    }
    if (pattern == "…") {
        return true;
    }
    if (const std::size_t length = anyaddresslength(pattern); length != 0) {
        const std::size_t other = anyaddresslength(line);
        return other != 0 && matches(pattern.substr(length), line.substr(other));
    }
    for (const std::string_view process : {"process ", "Process "}) {
        if (startswith(pattern, process) && startswith(line, process)) {
            const std::size_t mine = digits(pattern.substr(process.size()));
            const std::size_t theirs = digits(line.substr(process.size()));
            if (mine != 0) {
                return theirs != 0 &&
                       matches(pattern.substr(process.size() + mine), line.substr(process.size() + theirs));
            }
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
// line is read joined to the one before it, in the lesson and on the terminal alike.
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
        lines.push_back(trimmed(expandtabs(text.substr(start, end - start))));
        start = end + 1;
    }
    result.lines = joinwrapped(lines);
    result.current = text.substr(start);
    return result;
}

// A debugger's session in the lesson, and how to check it on a terminal.
struct Shown {
    const char *prefix; // a line of the session that starts with this
    const char *holds;  // goes on with these addresses: X main's newptr's, A and B the ints'
};

struct Debugger {
    const char *name;
    const char *program; // the debugger, "" where it is not installed
    harness::Options (*options)(std::vector<std::string> args);
    const char *leftout; // the marker over the beginnings of the lines its session leaves out
    const char *session; // the marker over its session
    const char *command; // the session's first line, which starts the debugger
    const char *prompt;
    std::vector<Shown> shows;
};

// A failed case's name, in place of its bytes.
void PrintTo(const Debugger &debugger, std::ostream *out)
{
    *out << debugger.name;
}

// The lesson's session: from the line after the command that starts the
// debugger to the end of its block.
std::vector<std::string> lessonsession(const Debugger &debugger)
{
    return markedafter(debugger.session, debugger.command);
}

// The beginnings of the debugger's lines that the lesson says its session
// leaves out.
std::vector<std::string> leftout(const Debugger &debugger)
{
    return marked(debugger.leftout);
}

// How a session's lines are compared.
struct Rules {
    std::vector<std::string> omitted; // the beginnings of the lines the lesson leaves out
    // Whether the columns lldb gives after a line number, and its ^ under a
    // source line, must be the lesson's.  They mark the column that the
    // compiler recorded for the stop, and the lesson's are g++'s.
    bool columns = true;
};

// Whether a line begins as one of the lines left out begin: "…" after a
// beginning stands for the rest of the line, whatever it is.
bool isleftout(const Rules &rules, std::string_view line)
{
    return std::any_of(rules.omitted.begin(), rules.omitted.end(), [&](const std::string &beginning) {
        return !beginning.empty() && matches(beginning + "…", line);
    });
}

// `line` with any column after "FILE.cpp:LINE:" as 0, and a line that only
// points with ^ as a ^ alone.
std::string withoutcolumns(const std::string &line)
{
    if (!line.empty() && line.back() == '^' && line.find_first_not_of(' ') == line.size() - 1) {
        return "^";
    }
    const auto digitsfrom = [&line](std::size_t at) {
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
            ++at;
        }
        return at;
    };
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = line.find(".cpp:"); at != std::string::npos; at = line.find(".cpp:", done)) {
        const std::size_t number = at + 5;
        const std::size_t colon = digitsfrom(number);
        const std::size_t end = colon < line.size() && line[colon] == ':' ? digitsfrom(colon + 1) : colon;
        if (colon > number && end > colon + 1) {
            result.append(line, done, colon + 1 - done).append("0");
        } else {
            result.append(line, done, end - done);
        }
        done = end;
    }
    return result.append(line, done);
}

bool matches(const Rules &rules, const std::string &pattern, const std::string &line)
{
    return rules.columns ? matches(pattern, line) : matches(withoutcolumns(pattern), withoutcolumns(line));
}

// How far the terminal's lines agree with the lesson's, in order.
struct Agreement {
    std::size_t lesson = 0;   // the lesson's lines matched
    std::size_t terminal = 0; // terminal lines matched or skipped
    bool differs = false;     // stopped at a terminal line the lesson does not have there
};

Agreement compare(const std::vector<std::string> &expected, const std::vector<std::string> &lines,
                  const Rules &rules)
{
    Agreement agreement;
    for (; agreement.terminal < lines.size(); ++agreement.terminal) {
        const std::string &line = lines[agreement.terminal];
        if (agreement.lesson < expected.size() && matches(rules, expected[agreement.lesson], line)) {
            ++agreement.lesson;
        } else if (!isleftout(rules, line)) {
            agreement.differs = true;
            break;
        }
    }
    return agreement;
}

bool isnumber(const std::string &line)
{
    return !line.empty() && digits(line) == line.size();
}

// Plays the learner at the terminal: types each command once the debugger
// prompts for it, and the number once the program waits for it, each ended
// with the Enter key.  Stops typing where the terminal shows something other
// than `expected`, and then returns false.
bool typesession(harness::Process &session, const std::vector<std::string> &expected, const Rules &rules,
                 const std::string &prompt)
{
    // Waits until the terminal shows the lesson's lines before `count` and
    // stands on a line that holds `current` (a prompt, or nothing yet).
    // False if it shows something else, or nothing more within the time limit.
    // A line that differs is final once another follows it: the last one may
    // still go on, as the debugger writes a long line's "    at ..." part
    // after the rest.
    const auto await = [&](std::size_t count, const std::string &current) {
        const auto deadline = std::chrono::steady_clock::now() + harness::patience;
        for (;;) {
            const Screen now = screen(session.out());
            const Agreement agreement = compare(expected, now.lines, rules);
            if (agreement.differs && agreement.terminal + 1 < now.lines.size()) {
                return false;
            }
            if (!agreement.differs && agreement.lesson == count && agreement.terminal == now.lines.size() &&
                now.current == current) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= deadline || !session.watch(20ms)) {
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

class Debuggers : public testing::TestWithParam<Debugger> {};

TEST_P(Debuggers, ShowOnATerminalWhatTheLessonShows)
{
    const Debugger &debugger = GetParam();
    if (const std::string reason = cannotdebug(debugger.program); !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    const auto expected = joinwrapped(lessonsession(debugger));
    ASSERT_FALSE(expected.empty()) << "no session after " << shown(debugger.command) << ": "
                                   << where(debugger.session);
    Rules rules;
    rules.omitted = leftout(debugger);
    rules.columns = !std::string_view(GXX_PROGRAM).empty();

    // The debugger and the program share one terminal, as they do for the
    // learner.  A dumb one of the usual 80 columns, so that what the
    // debugger writes is what the screen shows: no colours and no control
    // sequences.
    auto options = debugger.options({LEARNER_PROGRAM});
    options.input = harness::Input::terminal;
    options.env.insert(options.env.end(), {"TERM=dumb", "COLUMNS=80", "LINES=24"});
    harness::Process session(options);

    const bool typedall = typesession(session, expected, rules, debugger.prompt);
    const auto ending = session.finish(typedall ? harness::patience : 1s);

    const Screen seen = screen(session.out());
    const std::string context = "the terminal showed:\n" + text(seen) + "\non standard error:\n" +
                                session.err() + "\nthe debugger: " + describe(ending);

    // Line by line as the lesson shows it, blank lines included.
    const Agreement agreement = compare(expected, seen.lines, rules);
    ASSERT_FALSE(agreement.differs) << "the lesson shows "
                                    << (agreement.lesson < expected.size() ? shown(expected[agreement.lesson])
                                                                           : "nothing more")
                                    << " where the terminal shows " << shown(seen.lines[agreement.terminal])
                                    << "\n"
                                    << context;
    ASSERT_EQ(agreement.lesson, expected.size())
        << "the terminal does not show " << shown(expected[agreement.lesson]) << "\n"
        << context;
    EXPECT_EQ(seen.current, "") << context;
    // What the debugger writes to standard error, the terminal for the
    // learner, is among the lines the lesson leaves out.
    for (const auto &line : splitlines(report::aslines(session.err()))) {
        EXPECT_TRUE(isleftout(rules, trimmed(line))) << "on standard error: " << shown(line);
    }
    EXPECT_EQ(describe(ending), "exit 0") << context;

    // And it shows what the lesson says: testfunc's newptr and main's are one
    // variable, at one address X, whose value the assignment changes from A to B.
    const std::string a = after(seen.lines, " Before testfunc newptr is: ");
    const std::string b = after(seen.lines, " inside fuct newptr changed to: ");
    ASSERT_NE(a, "") << context;
    ASSERT_NE(a, b) << context;
    unsigned long long x = 0; // taken from the first line that shows it
    for (const Shown &line : debugger.shows) {
        const auto found = std::find_if(seen.lines.begin(), seen.lines.end(),
                                        [&](const std::string &l) { return startswith(l, line.prefix); });
        ASSERT_NE(found, seen.lines.end()) << "no line starts with " << shown(line.prefix) << "\n" << context;
        const auto values = addresses(found->substr(std::string_view(line.prefix).size()));
        const std::string_view holds = line.holds;
        ASSERT_EQ(values.size(), holds.size()) << shown(*found) << "\n" << context;
        for (std::size_t n = 0; n < holds.size(); ++n) {
            if (holds[n] == 'X' && x == 0) {
                x = values[n];
            }
            const unsigned long long want =
                holds[n] == 'X' ? x : std::stoull(holds[n] == 'A' ? a : b, nullptr, 16);
            EXPECT_EQ(values[n], want) << shown(*found) << ": address " << n + 1 << " is not "
                                       << (holds[n] == 'X'   ? "main's newptr's"
                                           : holds[n] == 'A' ? "A"
                                                             : "B");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, Debuggers,
                         testing::Values(Debugger{"Gdb",
                                                  GDB_PROGRAM,
                                                  gdb,
                                                  "gdb-leftout",
                                                  "gdb-session",
                                                  "$ gdb -q build/reseat",
                                                  "(gdb) ",
                                                  {{"$1 = (int **) ", "X"},
                                                   {"$2 = (int **) ", "X"},
                                                   {"$3 = (int *&) ", "XA"},
                                                   {"$4 = (int *&) ", "XB"}}},
                                         Debugger{"Lldb",
                                                  LLDB_PROGRAM,
                                                  lldb,
                                                  "lldb-leftout",
                                                  "lldb-session",
                                                  "$ lldb build/reseat",
                                                  "(lldb) ",
                                                  {{"(int **) $0 = ", "X"},
                                                   {"(int **) $1 = ", "X"},
                                                   {"(int *) $2 = ", "A"},
                                                   {"(int *) $3 = ", "B"},
                                                   {"(int *&) newptr = ", "X"},
                                                   {"  &newptr = ", "B"}}}),
                         byname);

// The drawing of memory names what the gdb session shows: main's newptr by
// the address gdb prints after "@", and A and B by theirs.
TEST(Lessons, DrawingNamesWhatTheDebuggerShows)
{
    const auto sessionlines = markedafter("gdb-session", "$ gdb -q build/reseat");
    const std::string session = joined(sessionlines);
    const std::string newptr = after(sessionlines, "$1 = (int **) ");
    ASSERT_NE(newptr, "") << "no gdb session: " << where("gdb-session");

    const std::string drawing = joined(marked("memory-drawing"));
    ASSERT_NE(drawing, "") << "no drawing of memory: " << where("memory-drawing");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "@" + newptr, drawing);
    for (std::size_t at = drawing.find("0x"); at != std::string::npos; at = drawing.find("0x", at + 2)) {
        const std::string address = drawing.substr(at, anyaddresslength(drawing.substr(at)));
        EXPECT_PRED_FORMAT2(testing::IsSubstring, address, session) << "in the drawing, not in the session";
    }
}

// The program's own code, as a lesson quotes it: each quoted line is a line
// of src/reseat.cpp, in the file's order, with only blank lines and lines
// of comment between them left out.
struct Excerpt {
    const char *name;
    const char *marker;
};

void PrintTo(const Excerpt &excerpt, std::ostream *out)
{
    *out << excerpt.name;
}

class Excerpts : public testing::TestWithParam<Excerpt> {};

// The lines that are neither blank nor only a comment.
std::vector<std::string> code(const std::vector<std::string> &lines)
{
    std::vector<std::string> kept;
    for (const auto &line : lines) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, 2, "//") != 0) {
            kept.push_back(line);
        }
    }
    return kept;
}

TEST_P(Excerpts, QuoteTheProgramAsItIs)
{
    const auto quoted = code(marked(GetParam().marker));
    ASSERT_FALSE(quoted.empty()) << where(GetParam().marker);
    const auto source = code(page(SOURCE_DIR "/src/reseat.cpp"));
    EXPECT_NE(std::search(source.begin(), source.end(), quoted.begin(), quoted.end()), source.end())
        << "the lesson quotes, as src/reseat.cpp's:\n"
        << joined(quoted);
}

INSTANTIATE_TEST_SUITE_P(Lessons, Excerpts,
                         testing::Values(Excerpt{"Testfunc", "reseat-testfunc"},
                                         Excerpt{"Main", "reseat-main"}),
                         byname);

// The anchor GitHub gives a heading: its words in lower case, joined by
// hyphens, without the punctuation.
std::string slug(std::string_view heading)
{
    std::string result;
    for (const char c : heading) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_') {
            result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == ' ') {
            result += '-';
        }
    }
    return result;
}

// The targets of a line's links, "](target)", but those to other sites.
std::vector<std::string> targets(const std::string &line)
{
    std::vector<std::string> found;
    for (std::size_t at = line.find("]("); at != std::string::npos; at = line.find("](", at + 2)) {
        const std::size_t end = line.find(')', at);
        const std::string target = line.substr(at + 2, end - at - 2);
        if (end != std::string::npos && target.find("://") == std::string::npos) {
            found.push_back(target);
        }
    }
    return found;
}

// Whether the page has a heading whose anchor is `section`.
bool hassection(const std::filesystem::path &file, const std::string &section)
{
    const auto lines = page(file.string());
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &each) {
        return startswith(each, "#") && each.find("# ") != std::string::npos &&
               slug(each.substr(each.find("# ") + 2)) == section;
    });
}

// A link from the page at `path` leads to a file that is there, and a link
// to a section to a heading of that file's.
void expectleads(const std::string &path, const std::string &target)
{
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    const std::size_t hash = target.find('#');
    const std::filesystem::path file = hash == 0 ? std::filesystem::path(path) : dir / target.substr(0, hash);
    if (!std::filesystem::exists(file)) {
        ADD_FAILURE() << path << " links to " << target << ", which is not there";
    } else if (hash != std::string::npos) {
        const bool found = hassection(file, target.substr(hash + 1));
        EXPECT_TRUE(found) << path << " links to " << target << ", a section " << file << " does not have";
    }
}

// Every link of the course to a file of the project leads to one that is
// there, and a link to a section, page.md#section, to a heading of that page:
// a page or heading renamed breaks no link unnoticed.
TEST(Lessons, LinksLeadToPagesAndSections)
{
    std::size_t links = 0;
    for (const auto &path : pages()) {
        bool code = false; // in a code block, where "](" is C++
        for (const auto &line : page(path)) {
            code = startswith(line, "```") ? !code : code;
            if (code) {
                continue;
            }
            for (const std::string &target : targets(line)) {
                ++links;
                expectleads(path, target);
            }
        }
    }
    EXPECT_GT(links, 0U) << "no page of the course links to another";
}

// Each mistake the lessons say does not compile has a snippet that compiles
// with the mistake switched off, so that nothing else in it is wrong, and
// with it switched on (-DMISTAKE) draws an error of the compiler's in it.
class Snippets : public testing::TestWithParam<const char *> {};

std::string snippetname(const testing::TestParamInfo<const char *> &info)
{
    return info.param;
}

TEST_P(Snippets, CompileOnlyWithoutTheMistake)
{
    const std::string snippet = std::string(MISTAKES_DIR "/") + GetParam() + ".cpp";
    std::vector<std::string> args;
    std::istringstream flags(CXX_FLAGS);
    for (std::string flag; flags >> flag;) {
        args.push_back(flag);
    }
    args.insert(args.end(), {"-std=c++17", "-fsyntax-only", snippet});
    const auto switchedoff = harness::run(command(CXX_PROGRAM, args));
    EXPECT_EQ(describe(switchedoff.ending), "exit 0") << switchedoff.err;
    args.insert(args.end() - 1, "-DMISTAKE");
    const auto switchedon = harness::run(command(CXX_PROGRAM, args));
    EXPECT_NE(describe(switchedon.ending), "exit 0");
    // An error in the snippet itself: "snippet.cpp:LINE:COLUMN: error".
    const std::string file = std::string(GetParam()) + ".cpp:";
    bool inthesnippet = false;
    for (std::size_t at = switchedon.err.find(file); at != std::string::npos && !inthesnippet;
         at = switchedon.err.find(file, at + 1)) {
        const std::string place = switchedon.err.substr(at + file.size(), switchedon.err.find('\n', at) - at);
        inthesnippet = std::isdigit(static_cast<unsigned char>(place.front())) != 0 &&
                       place.find(": error") != std::string::npos;
    }
    EXPECT_TRUE(inthesnippet) << switchedon.err;
}

INSTANTIATE_TEST_SUITE_P(Mistakes, Snippets,
                         testing::Values("pointertoreference", "addressof", "nullptr", "constpointer",
                                         "constreference", "constint"),
                         snippetname);

// What g++ says of a mistake, quoted in the lessons as it says it in the C
// locale.  Other compilers word it otherwise.
struct Words {
    const char *name;
    const char *snippet;
};

void PrintTo(const Words &words, std::ostream *out)
{
    *out << words.name;
}

class CompilerWords : public testing::TestWithParam<Words> {};

TEST_P(CompilerWords, AreQuotedInTheLessons)
{
    if (std::string_view(GXX_PROGRAM).empty()) {
        GTEST_SKIP() << "the lessons quote g++, and this build's compiler is another";
    }
    auto options = command(GXX_PROGRAM, {"-std=c++17", "-fsyntax-only", "-DMISTAKE", GetParam().snippet});
    options.env.emplace_back("LC_ALL=C");
    const auto result = harness::run(options);
    const std::string marker = "error: ";
    const std::string rest = result.err.substr(std::min(result.err.find(marker), result.err.size()));
    ASSERT_FALSE(rest.empty()) << "no error:\n" << result.err;
    const std::string words = rest.substr(marker.size(), rest.find('\n') - marker.size());
    EXPECT_NE(prose().find("`" + words + "`"), std::string::npos)
        << "no page of the course quotes g++'s words " << shown(words) << "\ng++ says:\n"
        << result.err;
}

INSTANTIATE_TEST_SUITE_P(Mistakes, CompilerWords,
                         testing::Values(Words{"AddressOf", MISTAKES_DIR "/addressof.cpp"},
                                         Words{"Nullptr", MISTAKES_DIR "/nullptr.cpp"}),
                         byname);

// What valgrind says of reseat, as the lesson quotes it.
TEST(Lessons, QuotesWhatValgrindSays)
{
    if (std::string_view(VALGRIND_PROGRAM).empty()) {
        GTEST_SKIP() << harness::novalgrind;
    }
    const auto quoted = marked("valgrind-reseat");
    ASSERT_FALSE(quoted.empty()) << "no valgrind lines: " << where("valgrind-reseat");
    const auto result = harness::run(command(VALGRIND_PROGRAM, {LEARNER_PROGRAM}), "1\n");
    EXPECT_EQ(describe(result.ending), "exit 0") << result.err;
    // valgrind starts each line with ==process== and aligns the rest.
    std::vector<std::string> said;
    for (const auto &line : splitlines(result.err)) {
        std::istringstream words(line.substr(std::min(line.find("== "), line.size())));
        std::string text;
        for (std::string word; words >> word;) {
            text += (text.empty() ? "" : " ") + word;
        }
        said.push_back(text.substr(std::min<std::size_t>(text.find(' ') + 1, text.size())));
    }
    for (const auto &line : quoted) {
        EXPECT_TRUE(std::find(said.begin(), said.end(), line) != said.end())
            << shown(line) << " is not among what valgrind says:\n"
            << result.err;
    }
}

// What objdump shows of testfunc, built as the lesson says: its
// instructions, each without its offset, with the function's name in
// place of `signature`.
struct Listing {
    std::vector<std::string> lines;
    std::string all; // what objdump wrote
};

Listing disassembly(const std::string &source, const std::string &object, const std::string &signature)
{
    std::vector<std::string> args;
    std::istringstream flags(CXX_FLAGS);
    for (std::string flag; flags >> flag;) {
        args.push_back(flag);
    }
    args.insert(args.end(), {"-std=c++17", "-O2", "-ffunction-sections", "-c", source, "-o", object});
    // Optimising takes longer than the harness waits for a program, on a
    // loaded machine.
    harness::Process compiler(command(CXX_PROGRAM, args));
    compiler.endinput();
    const auto compiled = compiler.finish(50s);
    Listing listing;
    if (describe(compiled) != "exit 0") {
        listing.all = "the compiler: " + describe(compiled) + "\n" + compiler.err();
        return listing;
    }
    const auto result =
        harness::run(command(OBJDUMP_PROGRAM, {"-d", "-C", "--no-show-raw-insn",
                                               "--disassemble=testfunc(" + signature + ")", object}));
    listing.all = result.out + result.err;
    bool inside = false;
    for (const auto &line : splitlines(result.out)) {
        if (line.find("<testfunc(" + signature + ")>:") != std::string::npos) {
            inside = true;
        } else if (inside && line.empty()) {
            break;
        } else if (inside) {
            listing.lines.push_back(trimmed(expandtabs(line)));
        }
    }
    return listing;
}

// A reference is passed as the address of the pointer it names: testfunc
// with an int *& and with an int ** are the same instructions.
TEST(Machine, PassesAReferenceAsAPointer)
{
    if (std::string_view(OBJDUMP_PROGRAM).empty()) {
        GTEST_SKIP() << "objdump is not installed";
    }
    const Listing reference = disassembly(SOURCE_DIR "/src/reseat.cpp", OBJECT_DIR "/reference.o", "int*&");
    const Listing pointer =
        disassembly(SOURCE_DIR "/examples/pointertopointer.cpp", OBJECT_DIR "/pointer.o", "int**");
    ASSERT_FALSE(reference.lines.empty()) << reference.all;
    auto renamed = pointer.lines;
    for (auto &line : renamed) {
        for (auto at = line.find("testfunc(int**)"); at != std::string::npos;
             at = line.find("testfunc(int**)")) {
            line.replace(at, std::string_view("testfunc(int**)").size(), "testfunc(int*&)");
        }
    }
    EXPECT_EQ(joined(renamed), joined(reference.lines));

    // The lines the lesson quotes are g++'s.
    if (!std::string_view(GXX_PROGRAM).empty()) {
        const auto quoted = marked("objdump-lines");
        ASSERT_FALSE(quoted.empty()) << "no objdump lines: " << where("objdump-lines");
        for (const auto &line : quoted) {
            EXPECT_TRUE(std::find(reference.lines.begin(), reference.lines.end(), line) !=
                        reference.lines.end())
                << shown(line) << " is not among what objdump shows:\n"
                << reference.all;
        }
    }
}

// ---------------------------------------------------------------------------
// The linked list: build/list, its run and its drawing as the lesson shows them.
// ---------------------------------------------------------------------------

TEST(List, PrintsWhatTheLessonShows)
{
    auto run = markedafter("list-run", "$ build/list");
    ASSERT_FALSE(run.empty() || run.back() != "$") << "no run of build/list: " << where("list-run");
    run.pop_back();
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
    if (const std::string reason = cannotdebug(GDB_PROGRAM); !reason.empty()) {
        GTEST_SKIP() << reason;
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
