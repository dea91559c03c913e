// The checker's verdicts, made of what a child sent and how it ended: the
// records are sent as a check's child sends them, into a string, and judged
// as the checker judges them.  What only a real child shows (a crash caught,
// a time limit kept) is exercises_test's.
#include "checks/list.hpp"
#include "shared/check.hpp"
#include "shared/drawing.hpp"
#include "shared/judge.hpp"
#include "shared/protocol.hpp"
#include "suite.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using failures::Failure;

std::string sent; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): where the records go

void write(const char *text, std::size_t length)
{
    sent.append(text, length);
}

void sendverdict(bool done, const char *saw, const char *hint, const char *more)
{
    protocol::sendverdict(write, {done, saw, hint, more, ""});
}

void sendfailure(Failure failure, const char *detail)
{
    protocol::sendfailure(write, failure, detail);
}

// What a child might do: its records, sent through the protocol, then how
// it ended, as the system tells.
struct Child {
    void (*sends)();
    bool intime = true;
    bool crashed = false;
    std::string how = "exit status 3";
};

run::Result runof(const Child &c)
{
    sent.clear();
    c.sends();
    run::Result run;
    run.intime = c.intime;
    run.crashed = c.crashed;
    run.how = c.how;
    run.records = sent;
    return run;
}

void callswap()
{
    check::Call call;
    call.name = "swappointers(p, q)";
    protocol::sendcall(write, call);
}

// A call with hints of its own for every failure that can have one.
void callwithhints()
{
    check::Call call;
    call.name = "removefirst(head, 2)";
    call.endless = {"own endless", "own endless more"};
    call.crash = {"own crash", "own crash more"};
    call.readfreed = {"own readfreed", "own readfreed more"};
    call.doubledelete = {"own doubledelete", "own doubledelete more"};
    call.foreigndelete = {"own foreigndelete", nullptr};
    protocol::sendcall(write, call);
}

struct Case {
    const char *name;
    Child child;
    bool done;
    std::string saw;
    std::string hint;
    std::string more{}; // the more direct hint, where the case names it
};

// Named in a failed expectation.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class Judge : public testing::TestWithParam<Case> {};

TEST_P(Judge, SaysWhatTheChildShows)
{
    const Case &c = GetParam();
    const judge::Outcome outcome = judge::outcome(runof(c.child));
    EXPECT_EQ(outcome.done, c.done);
    EXPECT_EQ(outcome.saw, c.saw);
    EXPECT_EQ(outcome.hint, c.hint);
    if (!c.more.empty()) {
        EXPECT_EQ(outcome.more, c.more);
    }
}

const char *const crashhint = "a crash most often comes from going through a pointer that is null, freed or "
                              "never set, or from a recursion that never stops";
const char *const silenthint =
    "let the function return: a check cannot see what a function did if the program ends in it";

INSTANTIATE_TEST_SUITE_P(
    Records, Judge,
    testing::Values(
        Case{"Done",
             {[] { callswap(), sendverdict(true, "", "", ""); }, true, false, "exit status 0"},
             true,
             "",
             ""},
        Case{"NotDone",
             {[] { callswap(), sendverdict(false, "p did not move", "take a reference", "int *&"); }},
             false,
             "p did not move",
             "take a reference",
             "int *&"},
        // A verdict's own words may hold tabs and line ends: they come as spaces.
        Case{"NotDoneOnLines",
             {[] { sendverdict(false, "p\tdid not\nmove", "take\r\na reference", "int\t*&"); }},
             false,
             "p did not move",
             "take  a reference",
             "int *&"},
        Case{"CrashedInACall",
             {[] { callswap(), sendfailure(Failure::crash, "SIGSEGV, a segmentation fault"); }},
             false,
             "swappointers(p, q) crashed (SIGSEGV, a segmentation fault)",
             crashhint},
        Case{"CrashedWithTheCallsOwnHint",
             {[] { callwithhints(), sendfailure(Failure::crash, "SIGBUS, a bus error"); }},
             false,
             "removefirst(head, 2) crashed (SIGBUS, a bus error)",
             "own crash",
             "own crash more"},
        // The last call made is the one that failed.
        Case{"CrashedInTheLastCall",
             {[] { callwithhints(), callswap(), sendfailure(Failure::crash, ""); }},
             false,
             "swappointers(p, q) crashed",
             crashhint,
             "print each pointer with std::cout before going through it.  The checker shows the first lines "
             "printed, up to 20, each marked \"out:\"; where fewer were printed, the last one shown is the "
             "last print before the crash"},
        Case{"CrashedUnseen",
             {[] { callswap(); }, true, true, "SIGKILL"},
             false,
             "swappointers(p, q) crashed (SIGKILL)",
             crashhint},
        Case{"CrashedBeforeAnyCall",
             {[] {}, true, true, "exception 0xC0000005"},
             false,
             "the check, before any call of yours, crashed (exception 0xC0000005)",
             crashhint},
        Case{"Endless",
             {[] { callwithhints(); }, false, false, "SIGKILL"},
             false,
             "removefirst(head, 2) did not return within 3 seconds",
             "own endless",
             "own endless more"},
        Case{"EndlessWithoutHints",
             {[] { callswap(); }, false, false, "SIGKILL"},
             false,
             "swappointers(p, q) did not return within 3 seconds",
             "an endless loop, or a recursion that never stops?  See what ends each loop and each recursion, "
             "and whether it can happen"},
        Case{"Threw",
             {[] { callswap(), sendfailure(Failure::threw, "vector::at"); }},
             false,
             "swappointers(p, q) threw an exception: vector::at",
             "nothing in this exercise needs to throw: find what throws, and why"},
        Case{"DeletedTwice",
             {[] { callwithhints(), sendfailure(Failure::doubledelete, ""); }},
             false,
             "removefirst(head, 2) deleted a block that had already been deleted",
             "own doubledelete",
             "own doubledelete more"},
        // A hint of the call's own without a more direct one has the checker's.
        Case{"DeletedALocalWithTheCallsHint",
             {[] { callwithhints(), sendfailure(Failure::foreigndelete, ""); }},
             false,
             "removefirst(head, 2) deleted something that new did not make",
             "own foreigndelete",
             "find what the deleted pointer points to, and where that was made"},
        // A crash through what a freed node held has the call's hints for
        // that, not those for any crash.
        Case{"ReadFreedWithTheCallsHints",
             {[] { callwithhints(), sendfailure(Failure::readfreed, ""); }},
             false,
             "removefirst(head, 2) read a node after deleting it, went through what it read, and crashed",
             "own readfreed",
             "own readfreed more"},
        // A failure that a call has no hints for keeps the checker's, whatever
        // hints the call gives for others.
        Case{"WroteFreedWithTheCallsHints",
             {[] { callwithhints(), sendfailure(Failure::wrotefreed, ""); }},
             false,
             "removefirst(head, 2) wrote into a block after deleting it",
             failures::describe(Failure::wrotefreed).hint,
             failures::describe(Failure::wrotefreed).more},
        Case{"DeletedALocal",
             {[] { callswap(), sendfailure(Failure::foreigndelete, ""); }},
             false,
             "swappointers(p, q) deleted something that new did not make",
             "delete only what new made: a local variable, a parameter or a static ends by itself"},
        Case{"EndedSilently",
             {[] { callswap(); }, true, false, "exit status 0"},
             false,
             "swappointers(p, q) ended the program without returning (exit status 0)",
             silenthint},
        // Only whole lines count: a verdict cut off by the child's end is none.
        Case{"VerdictCutOff",
             {[] { callswap(), write("verdict\tdone\t\t", 13); }},
             false,
             "swappointers(p, q) ended the program without returning (exit status 3)",
             silenthint},
        // What follows the first verdict or failure is not read.
        Case{"FirstWordCounts",
             {[] { callswap(), sendfailure(Failure::exit, ""), sendverdict(true, "", "", ""); }},
             false,
             "swappointers(p, q) ended the program, calling exit, instead of returning",
             "exit ends the whole program, and the check with it: let the function return"},
        // A record with another count of fields than its kind has is no record.
        Case{"MalformedVerdict",
             {[] { callswap(), write("verdict\tdone\n", 13); }},
             false,
             "swappointers(p, q) ended the program without returning (exit status 3)",
             silenthint}),
    suite::byname);

// Every failure that a child sends is judged as that failure, in words of
// its own, and with the call's own hint only where it gives one for it.
TEST(Judge, HasWordsForEveryFailureSent)
{
    std::vector<std::string> saws;
    for (const failures::Description &description : failures::descriptions) {
        const Failure failure = description.failure;
        sent.clear();
        callswap();
        sendfailure(failure, "");
        run::Result run;
        run.records = sent;
        const judge::Outcome outcome = judge::outcome(run);
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.saw.rfind("swappointers(p, q) ", 0), 0U) << outcome.saw;
        EXPECT_GT(outcome.saw.size(), std::string("swappointers(p, q) ").size());
        EXPECT_FALSE(outcome.hint.empty());
        EXPECT_FALSE(outcome.more.empty());
        for (const std::string &saw : saws) {
            EXPECT_NE(outcome.saw, saw) << "two failures judged alike";
        }
        saws.push_back(outcome.saw);
    }
}

// A record cut off anywhere, as by a child killed while it wrote, is no
// record: a verdict of "done" cut short is never read as done.
TEST(Judge, ReadsNoRecordCutOff)
{
    sent.clear();
    callswap();
    const std::string call = sent;
    sent.clear();
    sendverdict(true, "", "", "");
    const std::string verdict = sent;
    for (std::size_t length = 0; length < verdict.size(); ++length) {
        run::Result run;
        run.records = call + verdict.substr(0, length);
        EXPECT_FALSE(judge::outcome(run).done) << "cut after " << length << " characters";
    }
    run::Result whole;
    whole.records = call + verdict;
    EXPECT_TRUE(judge::outcome(whole).done);
}

// The words for a call that did not return are made from the limit kept.
TEST(Judge, SaysTheTimeLimitKept)
{
    for (const auto &[limit, words] : {std::pair{std::chrono::milliseconds(3000), "3 seconds"},
                                       std::pair{std::chrono::milliseconds(1000), "1 second"},
                                       std::pair{std::chrono::milliseconds(500), "500 milliseconds"}}) {
        sent.clear();
        callswap();
        run::Result run;
        run.records = sent;
        run.intime = false;
        run.limit = limit;
        EXPECT_EQ(judge::outcome(run).saw, std::string("swappointers(p, q) did not return within ") + words);
    }
}

// The drawing of what a list exercise's call did, laid out from the
// description a check sends, as lesson 7 draws a list.
struct Drawn {
    const char *name;
    const char *description;
    const char *lines;
};

void PrintTo(const Drawn &drawn, std::ostream *out)
{
    *out << drawn.name;
}

class Drawing : public testing::TestWithParam<Drawn> {};

TEST_P(Drawing, LaysOutTheLists)
{
    EXPECT_EQ(drawing::lists(GetParam().description), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Drawing,
    testing::Values(Drawn{"NothingToDraw", "", ""},
                    Drawn{"PutAtTheFront", "A1 .|N4 A1 .|A1 N4 .||",
                          "  head, before the call:\n"
                          "    +---+   +---+------+\n"
                          "    | o---->| 1 | null |\n"
                          "    +---+   +---+------+\n"
                          "              A\n"
                          "  after it:\n"
                          "    +---+   +---+---+   +---+------+\n"
                          "    | o---->| 4 | o---->| 1 | null |\n"
                          "    +---+   +---+---+   +---+------+\n"
                          "              N new       A\n"
                          "  done, it would be:\n"
                          "    +---+   +---+---+   +---+------+\n"
                          "    | o---->| 1 | o---->| 4 | null |\n"
                          "    +---+   +---+---+   +---+------+\n"
                          "              A           N new\n"},
                    // An empty list, a circle, and nodes lost and freed.
                    Drawn{"EmptiedInACircle", ".|A5 B5 *A|.|C5 |D12 ",
                          "  head, before the call:\n"
                          "    +------+\n"
                          "    | null |\n"
                          "    +------+\n"
                          "  after it:\n"
                          "    +---+   +---+---+   +---+---+\n"
                          "    | o---->| 5 | o---->| 5 | o---->?\n"
                          "    +---+   +---+---+   +---+---+\n"
                          "              A           B\n"
                          "    the last arrow leads back to node A\n"
                          "    lost, with nothing leading to it: C holding 5\n"
                          "    freed by the call: D, which held 12\n"
                          "  done, it would be:\n"
                          "    +------+\n"
                          "    | null |\n"
                          "    +------+\n"},
                    // What a call that did not return was given.
                    Drawn{"GivenOnly", "A7 .",
                          "  head, before the call:\n"
                          "    +---+   +---+------+\n"
                          "    | o---->| 7 | null |\n"
                          "    +---+   +---+------+\n"
                          "              A\n"},
                    // Wider than a terminal: the first five nodes, and a count of the rest.
                    Drawn{"TooLong", ".|A1 B2 C3 D4 N5 O6 .|.||",
                          "  head, before the call:\n"
                          "    +------+\n"
                          "    | null |\n"
                          "    +------+\n"
                          "  after it:\n"
                          "    +---+   +---+---+   +---+---+   +---+---+   +---+---+   +---+---+\n"
                          "    | o---->| 1 | o---->| 2 | o---->| 3 | o---->| 4 | o---->| 5 | o---->...\n"
                          "    +---+   +---+---+   +---+---+   +---+---+   +---+---+   +---+---+\n"
                          "              A           B           C           D           N new\n"
                          "    and 1 more node\n"
                          "  done, it would be:\n"
                          "    +------+\n"
                          "    | null |\n"
                          "    +------+\n"},
                    // More nodes lost and freed than a line of 80 columns
                    // holds: broken between two nodes, the rest under the first.
                    Drawn{"ManyLostAndFreed",
                          "A-1 B0 C-1 D0 E-1 F0 .|.|.|N-2 O-2 P-2 Q-2 |A-1 B0 C-1 D0 E-1 F0 ",
                          "  head, before the call:\n"
                          "    +---+   +----+---+   +---+---+   +----+---+   +---+---+   +----+---+\n"
                          "    | o---->| -1 | o---->| 0 | o---->| -1 | o---->| 0 | o---->| -1 | o---->...\n"
                          "    +---+   +----+---+   +---+---+   +----+---+   +---+---+   +----+---+\n"
                          "              A            B           C            D           E\n"
                          "    and 1 more node\n"
                          "  after it:\n"
                          "    +------+\n"
                          "    | null |\n"
                          "    +------+\n"
                          "    lost, with nothing leading to them: N holding -2, O holding -2,\n"
                          "                                        P holding -2, Q holding -2\n"
                          "    freed by the call: A, which held -1, B, which held 0, C, which held -1,\n"
                          "                       D, which held 0, E, which held -1, F, which held 0\n"
                          "  done, it would be:\n"
                          "    +------+\n"
                          "    | null |\n"
                          "    +------+\n"}),
    suite::byname);

// What a list call left, where no judge knows the mistake behind it, in
// words: each node by its letter, as the lessons name them, and by its value
// too where the letters alone would read the same for what the call left and
// what done leaves.
struct Differed {
    const char *name;
    list::Outcome seen;
    list::Outcome done;
    const char *words;
};

void PrintTo(const Differed &differed, std::ostream *out)
{
    *out << differed.name;
}

class Difference : public testing::TestWithParam<Differed> {};

TEST_P(Difference, NamesTheNodesByTheirLetters)
{
    EXPECT_EQ(list::difference("f(head, 4) on the list 1", GetParam().seen, GetParam().done),
              GetParam().words);
}

list::Outcome listof(std::vector<list::Node> nodes)
{
    list::Outcome outcome;
    outcome.count = 1;
    outcome.values.at(0) = 1;
    outcome.list = std::move(nodes);
    return outcome;
}

list::Outcome freeing(list::Outcome outcome)
{
    outcome.freed.at(0) = true;
    return outcome;
}

list::Outcome leaving(list::Outcome outcome, int value)
{
    outcome.left.push_back({list::made, value});
    return outcome;
}

constexpr std::size_t N = list::made; // the first node the call made

INSTANTIATE_TEST_SUITE_P(
    Lists, Difference,
    testing::Values(Differed{"InAnotherOrder", listof({{N, 4}, {0, 1}}), listof({{0, 1}, {N, 4}}),
                             "after f(head, 4) on the list 1, the list is N, A, where done it would be A, N"},
                    Differed{"EmptiedWhereDoneKeepsANode", listof({}), listof({{0, 1}}),
                             "after f(head, 4) on the list 1, the list is empty, where done it would be A"},
                    // The same letters, told apart by what the nodes hold.
                    Differed{"HoldingOtherValues", listof({{0, 4}, {N, 1}}), listof({{0, 1}, {N, 4}}),
                             "after f(head, 4) on the list 1, the list is A holding 4, N holding 1, where "
                             "done it would be A holding 1, N holding 4"},
                    Differed{"FreedAnother", freeing(listof({{N, 4}})), listof({{N, 4}}),
                             "after f(head, 4) on the list 1, the list is N, as done would leave it, but the "
                             "nodes freed are A, where done they would be none"},
                    Differed{"LeftAnotherValue", leaving(listof({{0, 1}}), 5), leaving(listof({{0, 1}}), 4),
                             "after f(head, 4) on the list 1, the nodes made and left with nothing leading "
                             "to them are N holding 5, where done they would be N holding 4"},
                    Differed{"LeftANode", leaving(listof({{0, 1}}), 4), listof({{0, 1}}),
                             "after f(head, 4) on the list 1, the nodes made and left with nothing leading "
                             "to them are N, where done they would be none"}),
    suite::byname);

} // namespace
