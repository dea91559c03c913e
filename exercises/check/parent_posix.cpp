// Starting, waiting for and killing a check's child on POSIX systems: the
// child is a program started with arguments that name its check and the
// pipe to send to, as on Windows.
#include "parent.hpp"

#include "child.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

// The environment, which the programs started inherit.
extern char *
    *environ; // NOLINT(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)

namespace {

int childpipe = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the child's end of its pipe

// Held while a child's pipes are made and the child started: a pipe's ends
// are marked to be closed in any program started only after pipe() made
// them, and a child that another thread started in between would keep them
// open, so that the pipes would not end with the child they are for.
std::mutex starting; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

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
// (A pipe of -1 is none.)  Of each pipe, up to its limit is kept.
int collect(pid_t pid, const std::array<int, 2> &fds, std::chrono::steady_clock::time_point deadline,
            run::Run &result,
            const std::array<std::size_t, 2> &limits = {run::recordslimit, run::outputlimit})
{
    std::array<pollfd, 2> pipes{pollfd{fds[0], POLLIN, 0}, pollfd{fds[1], POLLIN, 0}};
    std::array<std::string *, 2> into{&result.records, &result.output};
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

bool parent::terminal()
{
    return isatty(STDOUT_FILENO) != 0;
}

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

void parent::enter(const std::vector<std::string_view> &arguments, const Checks &checks)
{
    // Started by run(): run the check it names, and nothing else.
    if (arguments.size() == 4 && arguments[0] == "--check") {
        childpipe = std::stoi(std::string(arguments[2]));
        // Should the checker be killed before it kills an endless child, the
        // child ends by itself soon after the limit.  (Its end by SIGALRM is
        // judged an end past the limit, as it is.)
        alarm(static_cast<unsigned>(std::stoul(std::string(arguments[3]))));
        child::run(checks.at(std::stoul(std::string(arguments[1]))), send);
    }
}

namespace {

// The file descriptor of the records' pipe in the child.
constexpr int recordsfd = 3;

// A pipe whose ends are closed in any program started, but where a spawn's
// file actions give them a place.
bool openpipe(std::array<int, 2> &ends)
{
    if (pipe(ends.data()) != 0) {
        return false;
    }
    for (const int end : ends) {
        fcntl(end, F_SETFD, FD_CLOEXEC); // NOLINT(cppcoreguidelines-pro-type-vararg)
    }
    return true;
}

// Starts `arguments[0]` with the null device as its standard input, `output`
// as its standard output and error, and `records`, if not -1, as file
// descriptor 3: its process id, or -1.
pid_t start(const std::vector<std::string> &arguments, int output, int records)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    if (records != -1) {
        posix_spawn_file_actions_adddup2(&actions, records, recordsfd);
    }
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str())); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Whatever this program has not written yet is not the child's to write.
    std::fflush(nullptr);
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

} // namespace

run::Run parent::run(const std::filesystem::path &program, std::size_t index, std::chrono::milliseconds limit)
{
    std::array<int, 2> records{};
    std::array<int, 2> output{};
    std::unique_lock<std::mutex> lock(starting);
    if (!openpipe(records) || !openpipe(output)) {
        cannotcheck("cannot make a pipe");
    }
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count() + 2;
    const pid_t pid = start({program.string(), "--check", std::to_string(index), std::to_string(recordsfd),
                             std::to_string(seconds)},
                            output[1], records[1]);
    close(records[1]);
    close(output[1]);
    lock.unlock();
    if (pid == -1) {
        close(records[0]);
        close(output[0]);
        run::Run none;
        none.started = false;
        return none;
    }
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

parent::Ran parent::runprogram(const std::vector<std::string> &arguments, std::chrono::milliseconds limit)
{
    Ran ran;
    std::array<int, 2> output{};
    std::unique_lock<std::mutex> lock(starting);
    if (!openpipe(output)) {
        return ran;
    }
    const pid_t pid = start(arguments, output[1], -1);
    close(output[1]);
    lock.unlock();
    if (pid == -1) {
        close(output[0]);
        return ran;
    }
    ran.started = true;
    // A compiler's output may be long, and what matters in it anywhere.
    run::Run collected;
    const int status = collect(pid, {-1, output[0]}, std::chrono::steady_clock::now() + limit, collected,
                               {0, run::recordslimit});
    ran.intime = collected.intime;
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.output = std::move(collected.output);
    return ran;
}

namespace {

// Calls `task(i)` for each i below `count`, each in a thread of its own, and
// waits for them all.
template <typename Task> void sidebyside(std::size_t count, Task task)
{
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        threads.emplace_back(task, i);
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
}

} // namespace

std::vector<run::Run> parent::runall(const std::vector<Check> &checks, std::chrono::milliseconds limit)
{
    // Each child is collected by a thread of its own, so that a slow or
    // endless one holds up none of the others, and the time limit of each
    // counts from its own start.
    std::vector<run::Run> runs(checks.size());
    sidebyside(checks.size(), [&runs, &checks, limit](std::size_t i) {
        runs.at(i) = run(checks.at(i).program, checks.at(i).index, limit);
    });
    return runs;
}

std::vector<parent::Ran> parent::runprograms(const std::vector<std::vector<std::string>> &commands,
                                             std::chrono::milliseconds limit)
{
    std::vector<Ran> ran(commands.size());
    sidebyside(commands.size(),
               [&ran, &commands, limit](std::size_t i) { ran.at(i) = runprogram(commands.at(i), limit); });
    return ran;
}
