// Starting, waiting for and killing a check's child on POSIX systems, and
// the child's crashes: the child is a fork of the checker.
#include "child.hpp"
#include "heap.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace {

int channel = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

const char *signalname(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV, a segmentation fault";
    case SIGBUS: return "SIGBUS, a bus error";
    case SIGFPE: return "SIGFPE, an arithmetic error such as a division by zero";
    case SIGILL: return "SIGILL, an illegal instruction";
    case SIGKILL: return "SIGKILL";
    default: return "a signal";
    }
}

// Where the child's stack starts, and how far it may grow down from there.
std::uintptr_t stacktop = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
std::uintptr_t stacksize = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

extern "C" void oncrash(int signal, siginfo_t *info, void * /*context*/)
{
    // A fault just past the stack's end is the stack overflowing: most
    // often a recursion that never stops.
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr); // NOLINT(*-reinterpret-cast)
    if (signal == SIGSEGV && address < stacktop && stacktop - address < stacksize + 65536) {
        child::fail(protocol::Failure::overflow);
    }
    // An address read from a freed block, gone through.
    if ((signal == SIGSEGV || signal == SIGBUS) && heap::frompattern(address)) {
        child::fail(protocol::Failure::readfreed);
    }
    child::fail(protocol::Failure::crash, signalname(signal));
}

// The child: runs the check of exercise `index`, sending to the channel.
[[noreturn]] void runchild(std::size_t index)
{
    // A crash is one of the outcomes checked for: leave no core file.
    const rlimit nocore{0, 0};
    setrlimit(RLIMIT_CORE, &nocore);
    // Should the parent be killed before it kills an endless child, the
    // child ends by itself soon after.
    alarm(static_cast<unsigned>(child::timelimit.count()) + 2);
    // The crash handler runs on a stack of its own, as a stack overflow
    // leaves none.
    static std::array<char, std::size_t{64} * 1024> handlerstack;
    stack_t stack{};
    stack.ss_sp = handlerstack.data();
    stack.ss_size = handlerstack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    int top = 0;
    stacktop = reinterpret_cast<std::uintptr_t>(&top); // NOLINT(*-reinterpret-cast)
    rlimit stacklimit{};
    getrlimit(RLIMIT_STACK, &stacklimit);
    stacksize = stacklimit.rlim_cur == RLIM_INFINITY ? 0 : stacklimit.rlim_cur;
    action.sa_sigaction = oncrash;
    action.sa_flags = SA_ONSTACK | SA_SIGINFO;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        sigaction(signal, &action, nullptr);
    }
    child::runcheck(index);
}

// Reads what the pipe holds, keeping up to `limit` bytes; false at its end.
bool drain(int fd, std::string &into, std::size_t limit)
{
    std::array<char, 4096> buffer{};
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
        return true;
    }
    if (got <= 0) {
        return false;
    }
    if (into.size() < limit) {
        into.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace

void protocol::write(const char *text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(channel, text, length);
        if (written <= 0) {
            return;
        }
        text += written; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        length -= static_cast<std::size_t>(written);
    }
}

std::filesystem::path child::ownfile()
{
#ifdef __APPLE__
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) {
        return {};
    }
    return path.c_str();
#else
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
#endif
}

void child::enter(const std::vector<std::string_view> & /*arguments*/)
{
    // The child is a fork, which never comes this way.
}

child::Run child::run(std::size_t index)
{
    std::array<int, 2> records{};
    std::array<int, 2> output{};
    if (pipe(records.data()) != 0 || pipe(output.data()) != 0) {
        cannotcheck("cannot make a pipe");
    }
    // The child must not write again what the parent has not written yet.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == -1) {
        cannotcheck("cannot start a child process");
    }
    if (pid == 0) {
        close(records[0]);
        close(output[0]);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[1]);
        channel = records[1];
        runchild(index);
    }
    close(records[1]);
    close(output[1]);
    Run result;
    std::array<pollfd, 2> pipes{pollfd{records[0], POLLIN, 0}, pollfd{output[0], POLLIN, 0}};
    std::array<std::string *, 2> into{&result.records, &result.output};
    const std::array<std::size_t, 2> limits{recordslimit, outputlimit};
    const auto deadline = std::chrono::steady_clock::now() + timelimit;
    int status = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const bool open = pipes[0].fd >= 0 || pipes[1].fd >= 0;
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.intime = false;
            break;
        }
        if (!open) {
            // The pipes close as the child ends, unless it closed them itself.
            if (waitpid(pid, &status, WNOHANG) == pid) {
                break;
            }
            usleep(10000);
            continue;
        }
        if (poll(pipes.data(), pipes.size(), static_cast<int>(left.count())) <= 0) {
            continue;
        }
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            if (pipes.at(i).revents != 0 && !drain(pipes.at(i).fd, *into.at(i), limits.at(i))) {
                close(pipes.at(i).fd);
                pipes.at(i).fd = -1;
            }
        }
    }
    for (const pollfd &pipe : pipes) {
        if (pipe.fd >= 0) {
            close(pipe.fd);
        }
    }
    result.crashed = WIFSIGNALED(status) && result.intime;
    result.how = WIFSIGNALED(status) ? signalname(WTERMSIG(status))
                                     : "exit status " + std::to_string(WEXITSTATUS(status));
    return result;
}
