// Tests of what the README tells a learner: that the variants of the program
// print what it says, and that its debugger session shows what it says.  Each
// runs the built programs, or gdb, as the learner would.
#include "harness.hpp"
#include "report.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using harness::command;
using harness::describe;
using report::shown;

constexpr auto byname = [](const auto &info) { return std::string(info.param.name); };

// Each variant prints the same report; where main's newptr ends up differs.
struct Variant {
    const char *name;
    const char *path;
    bool callersees; // main's newptr ends at the new int (else it stays at the first)
};

class Variants : public testing::TestWithParam<Variant> {};

TEST_P(Variants, ShowWhetherTheCallersPointerMoved)
{
    const auto result = harness::run(command(GetParam().path), "1\n");
    EXPECT_EQ(describe(result.ending), "exit 0");
    EXPECT_EQ(result.err, "");
    const auto seen = report::read(result.out);
    ASSERT_TRUE(seen) << "not the report: " << shown(result.out);
    EXPECT_EQ(seen->inside, seen->before) << "testfunc was not handed the first address";
    EXPECT_NE(seen->changed, seen->before) << "testfunc did not move its newptr";
    if (GetParam().callersees) {
        EXPECT_EQ(seen->after, seen->changed) << "main's newptr did not move to the new int";
    } else {
        EXPECT_EQ(seen->after, seen->before) << "main's newptr moved although testfunc had a copy";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Variants,
                         testing::Values(Variant{"Reference", LEARNER_PROGRAM, true},
                                         Variant{"ByValue", BYVALUE_PROGRAM, false},
                                         Variant{"PointerToPointer", POINTERTOPOINTER_PROGRAM, true},
                                         Variant{"UniquePtr", UNIQUEPTR_PROGRAM, true}),
                         byname);

// What each program leaves allocated when it ends, by valgrind's account.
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
    EXPECT_NE(result.err.find("ERROR SUMMARY: 0 errors"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(std::string("in use at exit: ") + GetParam().inuse), std::string::npos)
        << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Ownership,
    testing::Values(Leftover{"ReseatKeepsBothInts", LEARNER_PROGRAM, "8 bytes in 2 blocks"},
                    Leftover{"UniquePtrFreesBoth", UNIQUEPTR_PROGRAM, "0 bytes in 0 blocks"}),
    byname);

// The README's gdb session: the commands it has the learner type, and the
// lines it says gdb shows for them.
struct Session {
    std::vector<std::string> commands;
    std::vector<std::string> shown;
};

// What the learner types when the program waits for a number.
const std::string typed = "42";

Session readmesession()
{
    std::ifstream readme(README_FILE);
    Session session;
    std::string line;
    while (std::getline(readme, line) && line != "$ gdb -q build/reseat") {
    }
    while (std::getline(readme, line) && line.rfind("```", 0) != 0) {
        if (line.rfind("(gdb) ", 0) == 0) {
            session.commands.push_back(line.substr(6));
        } else if (line != typed) {
            session.shown.push_back(line);
        }
    }
    return session;
}

// A README line as a pattern: an address stands for any address, a process
// number for any, "..." for anything, and white space for any white space.
std::string aspattern(const std::string &line)
{
    static const std::regex special(R"(0x[0-9a-f]+|process [0-9]+|\.\.\.|\s+)");
    static const std::regex literal(R"([.^$|()\[\]{}*+?\\])");
    const auto escaped = [](const std::string &text) { return std::regex_replace(text, literal, "\\$&"); };
    std::string pattern;
    std::size_t done = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), special); it != std::sregex_iterator();
         ++it) {
        pattern += escaped(line.substr(done, static_cast<std::size_t>(it->position()) - done));
        const std::string piece = it->str();
        if (piece == "...") {
            pattern += ".*";
        } else if (piece.rfind("0x", 0) == 0) {
            pattern += "0x[0-9a-f]+";
        } else if (piece.rfind("process", 0) == 0) {
            pattern += "process [0-9]+";
        } else {
            pattern += "\\s+";
        }
        done = static_cast<std::size_t>(it->position() + it->length());
    }
    return pattern + escaped(line.substr(done));
}

// The first capture of `pattern` in `text`, or "" if it does not occur.
std::string find(const std::string &text, const std::string &pattern)
{
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "";
}

TEST(Debugger, ShowsOneVariableWithTwoNamesAndItsValueReseated)
{
    if (std::string_view(GDB_PROGRAM).empty()) {
        GTEST_SKIP() << "gdb is not installed";
    }
    const Session session = readmesession();
    ASSERT_FALSE(session.commands.empty()) << "no gdb session in " << README_FILE;

    std::ostringstream commands;
    for (const auto &typedcommand : session.commands) {
        commands << typedcommand << '\n';
    }
    const std::string script = testing::TempDir() + "readme.gdb";
    std::ofstream(script) << commands.str();

    auto options = command(GDB_PROGRAM, {"-q", "-nx", "-batch", "-x", script, LEARNER_PROGRAM});
    options.env.emplace_back(
        "DEBUGINFOD_URLS="); // nothing to fetch: the program carries its own debug information
    const auto result = harness::run(options, typed + "\n");
    const std::string &out = result.out;
    const std::string context = "gdb wrote:\n" + out + "\non standard error:\n" + result.err;
    EXPECT_EQ(describe(result.ending), "exit 0") << context;
    EXPECT_EQ(out.find("optimized out"), std::string::npos) << context;

    // Every line the README shows appears, in the README's order.
    std::istringstream lines(out);
    std::string line;
    for (const auto &expected : session.shown) {
        const std::regex pattern(aspattern(expected));
        bool found = false;
        while (!found && std::getline(lines, line)) {
            found = std::regex_match(line, pattern);
        }
        ASSERT_TRUE(found) << "the README shows a line gdb did not write: " << shown(expected) << "\n"
                           << context;
    }

    // And it shows what the README says: testfunc's newptr and main's are one
    // variable, at one address, whose value the assignment changes from A to B.
    const std::string hex = "(0x[0-9a-f]+)";
    const std::string intestfunc = find(out, R"(\$1 = \(int \*\*\) )" + hex);
    const std::string inmain = find(out, R"(\$2 = \(int \*\*\) )" + hex);
    ASSERT_NE(intestfunc, "") << context;
    EXPECT_EQ(inmain, intestfunc) << "main's newptr is not where testfunc's newptr is\n" << context;

    const std::string a = find(out, " Before testfunc newptr is: " + hex);
    const std::string b = find(out, " inside fuct newptr changed to: " + hex);
    ASSERT_NE(a, "") << context;
    ASSERT_NE(b, "") << context;
    EXPECT_NE(a, b) << context;
    EXPECT_EQ(find(out, R"(\$3 = \(int \*&\) @)" + intestfunc + ": " + hex), a) << "before: not A\n"
                                                                                << context;
    EXPECT_EQ(find(out, R"(\$4 = \(int \*&\) @)" + intestfunc + ": " + hex), b) << "after: not B\n"
                                                                                << context;
}

} // namespace
