#include "harness.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace harness {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The test process itself must survive writing to a program that has ended,
// and must not hand a pipe end to a program as 0, 1 or 2 by accident, which
// would happen if the suite were started with one of those closed.
void preparetestprocess()
{
    static const bool prepared = [] {
        std::signal(SIGPIPE, SIG_IGN);
        for (int fd = 0; fd <= 2; ++fd) {
            if (fcntl(fd, F_GETFD) == -1 && open("/dev/null", O_RDWR) == -1) {
                fail("cannot open /dev/null");
            }
        }
        return true;
    }();
    (void)prepared;
}

void closefd(int &fd)
{
    if (fd != -1) {
        close(fd);
        fd = -1;
    }
}

std::chrono::milliseconds until(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return std::max(left, std::chrono::milliseconds{0});
}

using Pipe = std::array<int, 2>; // read end, write end

Pipe makepipe()
{
    Pipe ends{};
    if (pipe2(ends.data(), O_CLOEXEC) == -1) {
        fail("pipe");
    }
    return ends;
}

// The test's own environment with `own` set on top: an entry of `own`
// replaces an inherited one of the same name.
std::vector<std::string> environment(const std::vector<std::string> &own)
{
    std::vector<std::string> result;
    // environ is the C library's null-terminated array of "NAME=value" strings.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const std::string_view inherited(*entry);
        const auto name = inherited.substr(0, inherited.find('=') + 1);
        const bool replaced = std::any_of(own.begin(), own.end(), [&](const std::string &mine) {
            return std::string_view(mine).substr(0, name.size()) == name;
        });
        if (!replaced) {
            result.emplace_back(inherited);
        }
    }
    result.insert(result.end(), own.begin(), own.end());
    return result;
}

// An argv or envp for exec: pointers into `strings`, ending with a null.
std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    result.reserve(strings.size() + 1);
    for (auto &string : strings) {
        result.push_back(string.data());
    }
    result.push_back(nullptr);
    return result;
}

// Starts the program with the given descriptors as its standard streams; a
// descriptor of -1 leaves that stream closed.
pid_t spawn(std::array<int, 3> streams, bool terminal, const std::vector<char *> &argv,
            const std::vector<char *> &envp, const char *dir)
{
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    // In the child, between fork and exec: only calls that are safe there.
    // Either way the program leads a process group of its own, which the
    // test can end whole.
    if (terminal) {
        setsid(); // a session of its own, with the terminal as its controlling terminal
        ioctl(streams[0], TIOCSCTTY, 0);
    } else {
        setpgid(0, 0);
    }
    for (int target = 0; target < 3; ++target) {
        const int source = streams.at(static_cast<std::size_t>(target));
        if (source == -1) {
            close(target);
        } else {
            dup2(source, target);
        }
    }
    std::signal(SIGPIPE, SIG_DFL);
    if (*dir != '\0' && chdir(dir) != 0) {
        _exit(127);
    }
    execve(argv.front(), argv.data(), envp.data());
    _exit(127);
}

} // namespace

Process::Process(const Options &options) : terminal_(options.input == Input::terminal)
{
    preparetestprocess();

    // Everything the child needs is built before fork: after it, the child
    // only rearranges descriptors and calls exec.
    std::vector<std::string> args{options.program};
    args.insert(args.end(), options.args.begin(), options.args.end());
    std::vector<std::string> env = environment(options.env);
    const auto argv = pointers(args);
    const auto envp = pointers(env);

    // Each descriptor made here is close-on-exec: only the child's copies in
    // 0, 1 and 2 survive exec.
    const auto child = openstreams(options);

    pid_ = spawn({child.in, child.out, child.err}, terminal_, argv, envp, options.dir.c_str());
    if (pid_ == -1) {
        fail("fork");
    }
    if (!terminal_) {
        // The child does the same; whichever comes first, the group exists
        // before the test can signal it.  (setsid() would fail in a child
        // that already leads a group, so on a terminal the child does it alone.)
        setpgid(pid_, pid_);
    }
    close(child.err);
    if (child.in != -1) {
        close(child.in);
    }
    if (child.out != -1 && child.out != child.in) { // on a terminal, they are one
        close(child.out);
    }
}

Process::Streams Process::openstreams(const Options &options)
{
    Streams child;
    const Pipe err = makepipe();
    err_fd_ = err[0];
    child.err = err[1];
    if (terminal_) {
        int master = -1;
        int slave = -1;
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) == -1) {
            fail("openpty");
        }
        fcntl(master, F_SETFD, FD_CLOEXEC);
        fcntl(slave, F_SETFD, FD_CLOEXEC);
        in_ = out_fd_ = master;
        child.in = child.out = slave;
        return child;
    }
    if (options.input == Input::pipe) {
        const Pipe in = makepipe();
        child.in = in[0];
        in_ = in[1];
    }
    if (options.output == Output::pipe || options.output == Output::broken) {
        const Pipe out = makepipe();
        out_fd_ = out[0];
        child.out = out[1];
        if (options.output == Output::broken) {
            closefd(out_fd_);
        }
    } else if (options.output == Output::full) {
        child.out = open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (child.out == -1) {
            fail("cannot open /dev/full");
        }
    }
    return child;
}

Process::~Process()
{
    if (!ended_) {
        killgroup();
        reap(Wait::untilended);
    }
    if (!terminal_) {
        closefd(in_);
    }
    closefd(out_fd_);
    closefd(err_fd_);
}

void Process::send(std::string_view text)
{
    while (!text.empty() && in_ != -1) {
        const ssize_t written = write(in_, text.data(), text.size());
        if (written == -1 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // The program has gone; what it did is for the caller to check.
            if (!terminal_) {
                closefd(in_);
            }
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Process::endinput()
{
    if (terminal_) {
        send("\x04"); // on a terminal, end of input is typed, not a closed descriptor
    } else {
        closefd(in_);
    }
}

template <typename Done> bool Process::collect(Clock::time_point deadline, Done done)
{
    while (!done()) {
        std::vector<pollfd> streams;
        for (const int fd : {out_fd_, err_fd_}) {
            if (fd != -1) {
                streams.push_back(pollfd{fd, POLLIN, 0});
            }
        }
        if (streams.empty()) {
            return false; // both streams ended and nothing more can arrive
        }
        const int ready = poll(streams.data(), streams.size(), static_cast<int>(until(deadline).count()));
        if (ready == -1 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        for (const pollfd &stream : streams) {
            if (stream.revents != 0) {
                readfrom(stream.fd);
            }
        }
    }
    return true;
}

void Process::readfrom(int fd)
{
    const bool isout = fd == out_fd_;
    std::array<char, 4096> buffer{};
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got > 0) {
        (isout ? out_ : err_).append(buffer.data(), static_cast<std::size_t>(got));
        return;
    }
    if (got == -1 && errno == EINTR) {
        return;
    }
    // End of stream; a terminal reports EIO once the program has closed it.
    if (isout && terminal_) {
        in_ = -1;
    }
    closefd(isout ? out_fd_ : err_fd_);
}

bool Process::waitlines(std::size_t count, std::chrono::milliseconds limit)
{
    return collect(Clock::now() + limit, [&] {
        return static_cast<std::size_t>(std::count(out_.begin(), out_.end(), '\n')) >= count;
    });
}

bool Process::waiterrline(std::chrono::milliseconds limit)
{
    return collect(Clock::now() + limit, [&] { return !err_.empty() && err_.back() == '\n'; });
}

bool Process::watch(std::chrono::milliseconds span)
{
    collect(Clock::now() + span, [] { return false; });
    if (out_fd_ == -1 && err_fd_ == -1) {
        // Its streams have closed, so it is ending: give it the time to finish.
        return !awaitexit(Clock::now() + patience);
    }
    return !reap(Wait::ifended);
}

Ending Process::finish(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    collect(deadline, [] { return false; });
    if (!awaitexit(deadline)) {
        killgroup();
        reap(Wait::untilended);
        ending_ = Ending{};
        ending_.timedout = true;
    }
    return ending_;
}

bool Process::awaitexit(Clock::time_point deadline)
{
    while (!reap(Wait::ifended)) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Kills the whole group while the program, not yet reaped, still holds its
// number, so that no other group can have taken it.
void Process::killgroup() const
{
    // A terminal's child may not have made its session yet: then it is alone.
    if (kill(-pid_, SIGKILL) == -1) {
        kill(pid_, SIGKILL);
    }
}

bool Process::reap(Wait wait)
{
    if (ended_) {
        return true;
    }
    int wstatus = 0;
    rusage usage{};
    pid_t got = -1;
    do {
        got = wait4(pid_, &wstatus, wait == Wait::untilended ? 0 : WNOHANG, &usage);
    } while (got == -1 && errno == EINTR);
    if (got != pid_) {
        return false;
    }
    ended_ = true;
    ending_.exited = WIFEXITED(wstatus);
    ending_.status = ending_.exited ? WEXITSTATUS(wstatus) : -1;
    ending_.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    const auto seconds = [](const timeval &t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    ending_.cpuseconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return true;
}

std::string describe(const Ending &ending)
{
    if (ending.timedout) {
        return "still running at the time limit";
    }
    if (ending.exited) {
        return "exit " + std::to_string(ending.status);
    }
    return "killed by signal " + std::to_string(ending.signal) + " (" + strsignal(ending.signal) + ")";
}

Options command(const char *path, std::vector<std::string> args)
{
    const char *asan = std::getenv("ASAN_OPTIONS");
    Options options;
    options.program = path;
    options.args = std::move(args);
    options.env = {std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan + std::string(":") : "") +
                   "detect_leaks=0"};
    return options;
}

Result run(const Options &options, std::string_view input)
{
    Process process(options);
    process.send(input);
    process.endinput();
    Result result;
    result.ending = process.finish();
    result.out = process.out();
    result.err = process.err();
    return result;
}

} // namespace harness
