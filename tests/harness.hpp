// Runs a built program the way a user does: through pipes, or on a
// pseudo-terminal, and watches what it writes.  Every wait has a time limit,
// so a program that hangs fails its test instead of hanging the suite.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace harness {

// Long enough for a slow or loaded machine; a program that needs longer is hung.
inline constexpr std::chrono::milliseconds patience = std::chrono::seconds{10};

// What the program's standard input is.
enum class Input {
    pipe,     // a pipe the test writes to; closing it is end of input
    closed,   // not open at all
    terminal, // a pseudo-terminal, which is also standard output
};

// What the program's standard output is (unless Input::terminal makes it the terminal).
enum class Output {
    pipe,   // a pipe the test reads
    closed, // not open at all
    full,   // /dev/full: every write fails for want of space
    broken, // a pipe whose reader has already gone away
};

struct Options {
    std::string program;
    std::vector<std::string> args;
    Input input = Input::pipe;
    Output output = Output::pipe;
    std::vector<std::string> env; // "NAME=value" entries set on top of the test's own environment
    std::string dir;              // the folder it runs in; empty: the test's own
};

// How the program ended.
struct Ending {
    bool timedout = false; // still running at the time limit, and killed then
    bool exited = false;   // false: killed by a signal, or timed out
    int status = -1;       // exit status when exited
    int signal = 0;        // terminating signal when killed
    double cpuseconds = 0; // user and system CPU time the program used
};

// "exit 0", "killed by signal 6 (Aborted)", ...: readable in a failed expectation.
std::string describe(const Ending &ending);

// One run of the program.  Standard error is always a pipe the test reads.
// The program starts in a process group of its own, and whatever it started
// there ends with it when the test kills it: a debugger's inferior, say.
class Process {
public:
    explicit Process(const Options &options);
    ~Process(); // kills the program and its process group if it is still running
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;
    Process(Process &&) = delete;
    Process &operator=(Process &&) = delete;

    // Writes to standard input, as typed or piped.
    void send(std::string_view text);
    // Closes the test's end of standard input: end of input for a pipe.
    void endinput();

    // Collects output until out() holds at least `count` line feeds; false
    // if that did not happen within the time limit.
    bool waitlines(std::size_t count, std::chrono::milliseconds limit = patience);
    // Collects output until err() ends with a line feed; false if not in time.
    bool waiterrline(std::chrono::milliseconds limit = patience);
    // Collects output for `span`; true if the program is still running then.
    bool watch(std::chrono::milliseconds span);
    // Collects output until the program ends, killing it and its process
    // group after the time limit.
    Ending finish(std::chrono::milliseconds limit = patience);

    const std::string &out() const { return out_; }
    const std::string &err() const { return err_; }

private:
    // The child's ends of its standard streams; -1 leaves one closed.
    struct Streams {
        int in = -1;
        int out = -1;
        int err = -1;
    };
    Streams openstreams(const Options &options);

    // Reads whatever arrives until `done` is true or the deadline passes.
    template <typename Done> bool collect(std::chrono::steady_clock::time_point deadline, Done done);
    void readfrom(int fd);
    bool awaitexit(std::chrono::steady_clock::time_point deadline);
    // Whether reap() waits for the program to end or only looks.
    enum class Wait { untilended, ifended };
    bool reap(Wait wait);
    void killgroup() const;

    bool terminal_ = false; // standard input and output are one pseudo-terminal
    pid_t pid_ = -1;
    int in_ = -1; // test's end of standard input (the terminal's master side for Input::terminal)
    int out_fd_ = -1;
    int err_fd_ = -1;
    std::string out_;
    std::string err_;
    Ending ending_;
    bool ended_ = false;
};

// The options that run `path` with `args` and LeakSanitizer off.  The
// programs under test keep ints until they exit, some on purpose, so a
// sanitizer build must not count them as leaks.  Leak checking stays on for
// the tests themselves, and memcheck tests pin what each program leaves.
Options command(const char *path, std::vector<std::string> args = {});

// Why a test that runs valgrind is skipped where the build has none to give.
inline constexpr const char *novalgrind =
    "valgrind is not installed, or this is a sanitizer build, which valgrind cannot run";

// Runs the program to its end with `input` on a pipe that is then closed.
struct Result {
    Ending ending;
    std::string out;
    std::string err;
};
Result run(const Options &options, std::string_view input = {});

} // namespace harness
