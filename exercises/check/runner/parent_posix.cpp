// Starting, waiting for and killing a check's child on POSIX systems: the
// child is a program started with arguments that name its check and the
// pipe to send to, as on Windows; what the child does with them is in
// enter_posix.cpp, and the rest of parent.hpp in system_posix.cpp.
#include "runner/parent.hpp"

#include "shared/protocol.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The environment, which the programs started inherit.
extern char *
    *environ; // NOLINT(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)

namespace {

// Held while a child's pipes are made and the child started: where a pipe's
// ends can be marked to be closed in any program started only after pipe()
// made them, a child that another thread started in between would keep them
// open, so that the pipes would not end with the child they are for.  (On
// Linux they are made so marked, and the lock changes nothing.)
std::mutex starting; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The signals that a crash raises, which the child's own handlers catch
// (crash_posix.cpp); any other that ends it was raised by the code, or sent.
bool iscrash(int signal)
{
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
}

const char *signalname(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV, a segmentation fault";
    case SIGBUS: return "SIGBUS, a bus error";
    case SIGFPE: return "SIGFPE, an arithmetic error such as a division by zero";
    case SIGILL: return "SIGILL, an illegal instruction";
    case SIGKILL: return "SIGKILL";
    case SIGALRM: return "SIGALRM, an alarm's";
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    case SIGABRT: return "SIGABRT";
    case SIGPIPE: return "SIGPIPE, a write to a pipe that no one reads";
    case SIGTRAP: return "SIGTRAP";
    case SIGUSR1: return "SIGUSR1";
    case SIGUSR2: return "SIGUSR2";
    case SIGXCPU: return "SIGXCPU";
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

// The process groups of the children running now, for onstop().  A slot
// holds 0 when free.
std::array<std::atomic<pid_t>, 64> groups{}; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Ctrl-C, or the checker told to end: the children end with it.  Each is in
// a process group of its own, which the terminal's Ctrl-C does not reach.
extern "C" void onstop(int signal)
{
    for (std::atomic<pid_t> &group : groups) {
        const pid_t pid = group.load();
        if (pid > 0) {
            kill(-pid, SIGKILL);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Notes a child's group, for onstop(), the first time with the handlers
// set: its slot, or groups.size() if every slot is taken (its own alarm
// then still ends it).
std::size_t enrol(pid_t pid)
{
    static const bool handled = [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction old {};
            sigaction(signal, nullptr, &old);
            // One the checker was started to ignore, it still ignores.
            if (old.sa_handler != SIG_IGN) { // NOLINT(cppcoreguidelines-pro-type-union-access)
                std::signal(signal, onstop);
            }
        }
        return true;
    }();
    static_cast<void>(handled);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        pid_t free = 0;
        if (groups.at(i).compare_exchange_strong(free, pid)) {
            return i;
        }
    }
    return groups.size();
}

void unenrol(std::size_t slot)
{
    if (slot < groups.size()) {
        groups.at(slot).store(0);
    }
}

// Whether the child `pid` has ended, without collecting it: until it is
// collected, its process id and its group's cannot be another's.
bool ended(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Waits up to `wait` milliseconds for what the open ones of `pipes` bring,
// and keeps it, up to each one's limit, in `into`; a pipe at its end is
// closed, and marked -1.
void take(std::array<pollfd, 2> &pipes, const std::array<std::string *, 2> &into,
          const std::array<std::size_t, 2> &limits, int wait)
{
    // Both at their end: the child is ending, or closed them itself.
    if (pipes[0].fd < 0 && pipes[1].fd < 0) {
        usleep(std::min(static_cast<useconds_t>(wait) * 1000, useconds_t{1000}));
        return;
    }
    if (poll(pipes.data(), pipes.size(), wait) <= 0) {
        return;
    }
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        if (pipes.at(i).revents != 0 && !drain(pipes.at(i).fd, *into.at(i), limits.at(i))) {
            close(pipes.at(i).fd);
            pipes.at(i).fd = -1;
        }
    }
}

// Collects what the child sends through its two pipes, records and output,
// into `result`, until it and its pipes have ended, or kills it at
// `deadline`: its status.  (A pipe of -1 is none.)  Of each pipe, up to its
// limit is kept.  A check's child leads a process group of its own (`group`):
// once it ends, or at the deadline, the whole group is killed, so that
// nothing it started runs on, or keeps its pipes open.
int collect(pid_t pid, bool group, const std::array<int, 2> &fds,
            std::chrono::steady_clock::time_point deadline, run::Result &result,
            const std::array<std::size_t, 2> &limits = {run::recordslimit, run::outputlimit})
{
    const pid_t all = group ? -pid : pid;
    std::array<pollfd, 2> pipes{pollfd{fds[0], POLLIN, 0}, pollfd{fds[1], POLLIN, 0}};
    const std::array<std::string *, 2> into{&result.records, &result.output};
    bool over = false; // the child has ended, and its group was killed
    for (;;) {
        if (!over && ended(pid)) {
            if (group) {
                kill(all, SIGKILL);
            }
            over = true;
        }
        if (over && pipes[0].fd < 0 && pipes[1].fd < 0) {
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(all, SIGKILL);
            result.intime = over;
            break;
        }
        // A short wait, to see the child end even while something it started
        // holds its pipes open.
        take(pipes, into, limits,
             static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count(), 10)));
    }
    for (const pollfd &pipe : pipes) {
        if (pipe.fd >= 0) {
            close(pipe.fd);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

} // namespace

namespace {

// The file descriptor of the records' pipe in the child.
constexpr int recordsfd = 3;

// A pipe whose ends are closed in any program started, but where a spawn's
// file actions give them a place.
bool openpipe(std::array<int, 2> &ends)
{
#ifdef __linux__
    return pipe2(ends.data(), O_CLOEXEC) == 0;
#else
    if (pipe(ends.data()) != 0) {
        return false;
    }
    for (const int end : ends) {
        fcntl(end, F_SETFD, FD_CLOEXEC); // NOLINT(cppcoreguidelines-pro-type-vararg)
    }
    return true;
#endif
}

// This program's environment, with each of `settings` ("NAME=value") in
// place of the variable of its name.
std::vector<char *> environmentwith(const std::vector<std::string> &settings)
{
    std::vector<char *> all;
    for (char **entry = environ; *entry != nullptr; ++entry) { // NOLINT(*-pointer-arithmetic)
        const std::string_view variable(*entry);
        const bool replaced =
            std::any_of(settings.begin(), settings.end(), [variable](const std::string &setting) {
                const std::size_t name = setting.find('=') + 1;
                return variable.substr(0, name) == std::string_view(setting).substr(0, name);
            });
        if (!replaced) {
            all.push_back(*entry);
        }
    }
    for (const std::string &setting : settings) {
        all.push_back(const_cast<char *>(setting.c_str())); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
    all.push_back(nullptr);
    return all;
}

// Starts `arguments[0]` with the null device as its standard input, `output`
// as its standard output and error, `records`, if not -1, as file
// descriptor 3, and the environment changed by `settings`: its process id,
// or -1.  A check's child (one with records) leads a process group of its
// own; any other program, such as the build, stays in the checker's, where
// Ctrl-C reaches it as it reaches the checker.
pid_t start(const std::vector<std::string> &arguments, int output, int records,
            const std::vector<std::string> &settings = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    if (records != -1) {
        posix_spawn_file_actions_adddup2(&actions, records, recordsfd);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (records != -1) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str())); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
    argv.push_back(nullptr);
    std::vector<char *> environment = environmentwith(settings);
    pid_t pid = -1;
    // What this program has written but not yet flushed must reach its
    // output before what the child writes to the same output, not after.
    std::fflush(nullptr);
    const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// A token for one run, which no one could guess: 32 hexadecimal digits,
// from the system's own source of randomness.
std::string newtoken()
{
    std::array<unsigned char, protocol::tokenlimit / 2> bytes{};
    const int source =
        open("/dev/urandom", O_RDONLY | O_CLOEXEC); // NOLINT(cppcoreguidelines-pro-type-vararg)
    if (source == -1 || read(source, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        parent::cannotcheck("cannot read /dev/urandom");
    }
    close(source);
    std::string token;
    constexpr std::string_view digits = "0123456789abcdef";
    for (const unsigned char byte : bytes) {
        token += digits.at(byte >> 4U);
        token += digits.at(byte & 0xFU);
    }
    return token;
}

} // namespace

run::Result parent::runcheck(const std::string &program, std::size_t index, std::chrono::milliseconds limit,
                             std::size_t replayed)
{
    run::Result result;
    result.limit = limit;
    result.token = newtoken();
    std::array<int, 2> records{};
    std::array<int, 2> output{};
    std::unique_lock<std::mutex> lock(starting);
    if (!openpipe(records) || !openpipe(output)) {
        cannotcheck("cannot make a pipe");
    }
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count() + 2;
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::string> arguments{
        program,     "--check", std::to_string(index), std::to_string(recordsfd), std::to_string(seconds),
        result.token};
    if (replayed != noreplay) {
        arguments.push_back(std::to_string(replayed));
    }
    const pid_t pid = start(arguments, output[1], records[1]);
    close(records[1]);
    close(output[1]);
    const std::size_t slot = pid == -1 ? groups.size() : enrol(pid);
    lock.unlock();
    if (pid == -1) {
        close(records[0]);
        close(output[0]);
        result.started = false;
        return result;
    }
    const auto deadline = began + limit;
    const int status = collect(pid, true, {records[0], output[0]}, deadline, result);
    unenrol(slot);
    result.took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    // An end that came after the limit, as when this process woke late to
    // kill it, is the limit's, whatever ended it.
    if (std::chrono::steady_clock::now() > deadline) {
        result.intime = false;
    }
    const bool bysignal = WIFSIGNALED(status);
    result.crashed = bysignal && result.intime && iscrash(WTERMSIG(status));
    result.signalled = bysignal && result.intime && !iscrash(WTERMSIG(status));
    result.how =
        bysignal ? signalname(WTERMSIG(status)) : "exit status " + std::to_string(WEXITSTATUS(status));
    return result;
}

parent::Ran parent::runprogram(const std::vector<std::string> &arguments, std::chrono::milliseconds limit,
                               const std::vector<std::string> &settings)
{
    Ran ran;
    std::array<int, 2> output{};
    std::unique_lock<std::mutex> lock(starting);
    if (!openpipe(output)) {
        return ran;
    }
    const pid_t pid = start(arguments, output[1], -1, settings);
    close(output[1]);
    lock.unlock();
    if (pid == -1) {
        close(output[0]);
        return ran;
    }
    ran.started = true;
    // A compiler's output may be long, and what matters in it anywhere.
    run::Result collected;
    const int status = collect(pid, false, {-1, output[0]}, std::chrono::steady_clock::now() + limit,
                               collected, {0, run::recordslimit});
    ran.intime = collected.intime;
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.output = std::move(collected.output);
    return ran;
}
