#include "harness.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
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

extern char **environ;

namespace harness {
namespace {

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

} // namespace

Process::Process(const Options &options) : terminal_(options.input == Input::terminal)
{
    preparetestprocess();

    // Everything the child needs is built before fork: after it, the child
    // only rearranges descriptors and calls exec.
    std::vector<std::string> argstrings{options.program};
    argstrings.insert(argstrings.end(), options.args.begin(), options.args.end());
    std::vector<char *> argv;
    for (auto &arg : argstrings) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> envstrings = options.env;
    std::vector<char *> envp;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        envp.push_back(*entry);
    }
    for (auto &entry : envstrings) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    // Each descriptor made here is close-on-exec; the child's dup2 into
    // 0, 1 and 2 makes just those copies survive exec.
    int inread = -1;   // child's standard input
    int outwrite = -1; // child's standard output
    int errpipe[2];
    if (pipe2(errpipe, O_CLOEXEC) == -1) {
        fail("pipe");
    }
    err_fd_ = errpipe[0];
    if (terminal_) {
        int master = -1;
        int slave = -1;
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) == -1) {
            fail("openpty");
        }
        fcntl(master, F_SETFD, FD_CLOEXEC);
        fcntl(slave, F_SETFD, FD_CLOEXEC);
        in_ = master;
        out_fd_ = master;
        inread = slave;
        outwrite = slave;
    } else {
        if (options.input == Input::pipe) {
            int p[2];
            if (pipe2(p, O_CLOEXEC) == -1) {
                fail("pipe");
            }
            inread = p[0];
            in_ = p[1];
        }
        if (options.output == Output::pipe || options.output == Output::broken) {
            int p[2];
            if (pipe2(p, O_CLOEXEC) == -1) {
                fail("pipe");
            }
            outwrite = p[1];
            out_fd_ = p[0];
            if (options.output == Output::broken) {
                closefd(out_fd_);
            }
        } else if (options.output == Output::full) {
            outwrite = open("/dev/full", O_WRONLY | O_CLOEXEC);
            if (outwrite == -1) {
                fail("cannot open /dev/full");
            }
        }
    }

    pid_ = fork();
    if (pid_ == -1) {
        fail("fork");
    }
    if (pid_ == 0) {
        if (terminal_) {
            setsid();
            ioctl(inread, TIOCSCTTY, 0);
        }
        if (inread == -1) {
            close(0);
        } else {
            dup2(inread, 0);
        }
        if (outwrite == -1) {
            close(1);
        } else {
            dup2(outwrite, 1);
        }
        dup2(errpipe[1], 2);
        std::signal(SIGPIPE, SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }

    close(errpipe[1]);
    if (inread != -1 && inread != outwrite) {
        close(inread);
    }
    if (outwrite != -1) {
        close(outwrite);
    }
}

Process::~Process()
{
    if (!ended_) {
        kill(pid_, SIGKILL);
        reap(true);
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
            return; // the program has gone; what it did is checked by the caller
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
        pollfd fds[2];
        nfds_t count = 0;
        for (const int fd : {out_fd_, err_fd_}) {
            if (fd != -1) {
                fds[count++] = pollfd{fd, POLLIN, 0};
            }
        }
        if (count == 0) {
            return false; // both streams ended and nothing more can arrive
        }
        const int ready = poll(fds, count, static_cast<int>(until(deadline).count()));
        if (ready == -1 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents == 0) {
                continue;
            }
            const bool isout = fds[i].fd == out_fd_;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                (isout ? out_ : err_).append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // End of stream; a terminal reports EIO once the program has closed it.
                if (isout && terminal_) {
                    in_ = -1;
                }
                closefd(isout ? out_fd_ : err_fd_);
            }
        }
    }
    return true;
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

bool Process::stillrunning(std::chrono::milliseconds span)
{
    collect(Clock::now() + span, [] { return false; });
    if (out_fd_ == -1 && err_fd_ == -1) {
        // Its streams have closed, so it is ending: give it the time to finish.
        return !awaitexit(Clock::now() + patience);
    }
    return !reap(false);
}

Ending Process::finish(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    collect(deadline, [] { return false; });
    if (!awaitexit(deadline)) {
        kill(pid_, SIGKILL);
        reap(true);
        ending_ = Ending{};
        ending_.timedout = true;
    }
    return ending_;
}

bool Process::awaitexit(Clock::time_point deadline)
{
    while (!reap(false)) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

bool Process::reap(bool block)
{
    if (ended_) {
        return true;
    }
    int wstatus = 0;
    rusage usage{};
    pid_t got = -1;
    do {
        got = wait4(pid_, &wstatus, block ? 0 : WNOHANG, &usage);
    } while (got == -1 && errno == EINTR);
    if (got != pid_) {
        return false;
    }
    ended_ = true;
    ending_.exited = WIFEXITED(wstatus);
    ending_.status = ending_.exited ? WEXITSTATUS(wstatus) : -1;
    ending_.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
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

Result run(Options options, std::string_view input)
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
