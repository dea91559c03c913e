// Starting, waiting for and killing a check's child on POSIX systems: the
// child is a fork of the checker.
#include "parent.hpp"

#include "child.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace {

int childpipe = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the child's end of its pipe

// Writes to the parent, all of it, or as much as the pipe takes.
void send(const char *text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(childpipe, text, length);
        if (written <= 0) {
            return;
        }
        text += written; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        length -= static_cast<std::size_t>(written);
    }
}

const char *signalname(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV, a segmentation fault";
    case SIGBUS: return "SIGBUS, a bus error";
    case SIGFPE: return "SIGFPE, an arithmetic error such as a division by zero";
    case SIGILL: return "SIGILL, an illegal instruction";
    case SIGKILL: return "SIGKILL";
    case SIGALRM: return "SIGALRM";
    default: return "a signal";
    }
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

// Collects what the child sends through its two pipes, records and output,
// into `result`, until it ends, or kills it at `deadline`: its status.
int collect(pid_t pid, const std::array<int, 2> &fds, std::chrono::steady_clock::time_point deadline,
            run::Run &result)
{
    std::array<pollfd, 2> pipes{pollfd{fds[0], POLLIN, 0}, pollfd{fds[1], POLLIN, 0}};
    std::array<std::string *, 2> into{&result.records, &result.output};
    const std::array<std::size_t, 2> limits{run::recordslimit, run::outputlimit};
    int status = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.intime = false;
            break;
        }
        if (pipes[0].fd < 0 && pipes[1].fd < 0) {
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
    return status;
}

} // namespace

std::filesystem::path parent::ownfile()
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

void parent::enter(const std::vector<std::string_view> & /*arguments*/, const Checks & /*checks*/)
{
    // The child is a fork, which never comes this way.
}

run::Run parent::run(const Checks &checks, std::size_t index, std::chrono::milliseconds limit)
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
        // The child reads nothing of the checker's input: its standard input
        // is the null device, at its end at once, however the checker was
        // started (from a terminal, or a pipe that never ends).
        const int nothing = open("/dev/null", O_RDONLY); // NOLINT(cppcoreguidelines-pro-type-vararg)
        if (nothing >= 0) {
            dup2(nothing, STDIN_FILENO);
            close(nothing);
        } else {
            close(STDIN_FILENO);
        }
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[1]);
        childpipe = records[1];
        // Should the parent be killed before it kills an endless child, the
        // child ends by itself soon after the limit.  (Its end by SIGALRM is
        // judged an end past the limit, as it is.)
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
        alarm(static_cast<unsigned>(seconds) + 2);
        child::run(checks.at(index), send);
    }
    close(records[1]);
    close(output[1]);
    run::Run result;
    result.limit = limit;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const int status = collect(pid, {records[0], output[0]}, deadline, result);
    // An end that came after the limit, such as the child's own alarm when
    // the parent woke late, is the limit's, whatever ended it.
    if (std::chrono::steady_clock::now() > deadline || (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)) {
        result.intime = false;
    }
    result.crashed = WIFSIGNALED(status) && result.intime;
    result.how = WIFSIGNALED(status) ? signalname(WTERMSIG(status))
                                     : "exit status " + std::to_string(WEXITSTATUS(status));
    return result;
}
