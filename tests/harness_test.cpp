// Tests of the harness itself, where a fault would not show in the tests
// that use it: what it leaves running when it kills a program.
#include "harness.hpp"
#include "suite.hpp"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Whether the process `pid` has ended: gone, or a zombie that nobody has
// reaped yet (an orphan waits for its new parent to do it).
bool ended(const std::string &pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string number;
    std::string name;
    char state = '?';
    if (!(stat >> number >> name >> state)) {
        return true;
    }
    return state == 'Z' || state == 'X';
}

bool endswithin(const std::string &pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ended(pid)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// How the test stops a program that will not end on its own.
struct Stop {
    const char *name;
    bool atthetimelimit; // finish() with a short limit; else the Process is destroyed
};

class Killing : public testing::TestWithParam<Stop> {};

// A shell that starts a child, as a debugger starts its inferior, and waits:
// killing the shell alone would leave the child running.
TEST_P(Killing, EndsWhatTheProgramStarted)
{
    auto options = harness::command("/bin/sh", {"-c", "sleep 300 & echo $!; wait"});
    std::string child;
    {
        harness::Process shell(options);
        ASSERT_TRUE(shell.waitlines(1)) << "the shell did not start its child: " << shell.err();
        child = shell.out().substr(0, shell.out().find_first_of("\r\n"));
        ASSERT_FALSE(ended(child)) << "no running child " << child;
        if (GetParam().atthetimelimit) {
            EXPECT_TRUE(shell.finish(100ms).timedout);
        }
    }
    EXPECT_TRUE(endswithin(child, harness::patience)) << "the child " << child << " outlived the shell";
}

INSTANTIATE_TEST_SUITE_P(Ways, Killing,
                         testing::Values(Stop{"AtTheTimeLimit", true}, Stop{"WhenTheTestEnds", false}),
                         suite::byname);

} // namespace
