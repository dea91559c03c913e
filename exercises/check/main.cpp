// The exercises' checker, build/exercises: checks every exercise in lesson
// order and says of each that it is done or not.  Of the first one not done
// it also says what it saw and a hint for the mistake behind it; the ones
// after it get their hints once the learner reaches them, or when asked for
// by number (build/exercises 3).  Exits with 0 when every exercise checked is
// done, else with 1.
//
// Each check runs in a child process, with a time limit: the learner's code
// may loop, crash, throw, end the program or break the heap, and the checker
// must live on to say so.  The child sends what it learns through a pipe of
// its own, as lines of tab-separated fields: each call it makes of the
// learner's code, then the verdict, or else how the call ended instead.  The
// learner's own output comes back through another pipe, to be shown apart
// from the verdicts.  Only starting, waiting for and killing the child are
// written once per platform.
#include "check.hpp"
#include "heap.hpp"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#ifdef _MSC_VER
#include <crtdbg.h>
#endif
#else
#include <cerrno>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

struct Exercise {
    const char *file;
    check::Verdict (*check)();
};

constexpr std::array exercises = {
    Exercise{"exercises/1_swap.cpp", check::swapcheck},
    Exercise{"exercises/2_pointertopointer.cpp", check::pointertopointercheck},
    Exercise{"exercises/3_replace.cpp", check::replacecheck},
    Exercise{"exercises/4_binding.cpp", check::bindingcheck},
    Exercise{"exercises/5_uniqueptr.cpp", check::uniqueptrcheck},
    Exercise{"exercises/6_pushfront.cpp", check::pushfrontcheck},
    Exercise{"exercises/7_removefirst.cpp", check::removefirstcheck},
};

// Long enough for any check of working code on a busy machine, short enough
// to wait for.  (The "endless" ending below says it in words: keep them alike.)
constexpr auto timelimit = std::chrono::seconds(3);

// Of the learner's output, this much is kept and shown.
constexpr std::size_t outputlimit = 4096;
constexpr std::size_t outputlines = 20;
// What a check sends is short; this is only a bound.
constexpr std::size_t recordslimit = 1 << 20;

[[noreturn]] void cannotcheck(const char *why)
{
    std::cout.flush();
    std::cerr << "exercises: cannot check: " << why << '\n';
    std::exit(2);
}

// ---------------------------------------------------------------------------
// The child's side: runs one check, and sends what happens to the parent.

// Writes to the parent's pipe, from anywhere, a signal handler included.
void sendraw(const char *text, std::size_t length);

void send(const char *text)
{
    sendraw(text, std::strlen(text));
}

// A field of a record: tabs and line ends in it become spaces.
void sendfield(const char *text)
{
    send("\t");
    if (text == nullptr) {
        return;
    }
    std::size_t start = 0;
    std::size_t end = 0;
    for (; text[end] != '\0'; ++end) { // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        const char c = text[end];      // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        if (c == '\t' || c == '\n' || c == '\r') {
            sendraw(text + start, end - start); // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
            send(" ");
            start = end + 1;
        }
    }
    sendraw(text + start, end - start); // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
}

// How the check ended other than with a verdict, and the child with it.
[[noreturn]] void sendend(const char *how, const char *detail)
{
    send("end");
    sendfield(how);
    sendfield(detail);
    send("\n");
    std::_Exit(3);
}

extern "C" void onabort(int /*signal*/)
{
    sendend("abort", "");
}

extern "C" void onexit()
{
    sendend("exit", "");
}

void onterminate()
{
    sendend("terminate", "");
}

// Sets up the ways out that every platform shares, runs the check and sends
// its verdict.
[[noreturn]] void runcheck(const Exercise &exercise)
{
    // Whatever the learner's code writes reaches the parent at once, so that
    // a crash loses none of it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::cout << std::unitbuf;
    std::signal(SIGABRT, onabort);
    std::atexit(onexit);
    std::set_terminate(onterminate);
    check::Verdict verdict;
    try {
        verdict = exercise.check();
    } catch (const std::exception &exception) {
        sendend("threw", exception.what());
    } catch (...) {
        sendend("threw", "");
    }
    std::cout.flush();
    if (verdict.done) {
        send("verdict\tdone\n");
    } else {
        send("verdict\tnot done");
        sendfield(verdict.saw);
        sendfield(verdict.hint);
        send("\n");
    }
    std::_Exit(0);
}

// ---------------------------------------------------------------------------
// The parent's side: what came back from a child, and the verdict made of it.

struct Ended {
    bool intime = true;   // the child ended by itself within the time limit
    bool crashed = false; // by a signal or an exception of the system's
    std::string how;      // the signal, the exception or the exit status
    std::string records;  // what the child sent
    std::string output;   // what the learner's code wrote
};

// Starts a child that checks exercise `index`, and collects what it sends
// until it ends, or kills it at the time limit.
Ended runchild(std::size_t index);

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

struct Outcome {
    bool done = false;
    std::string saw;
    std::string hint;
};

// What a child sent: the last call it made, and its verdict or how it ended
// instead.  Only whole lines count: a child killed halfway through one sent
// nothing.
struct Sent {
    std::vector<std::string> call; // "call", its name, then its own hints
    std::vector<std::string> verdict;
    std::vector<std::string> end;
};

Sent parse(const std::string &records)
{
    Sent sent;
    std::vector<std::string> lines = split(records, '\n');
    lines.pop_back();
    for (const std::string &line : lines) {
        std::vector<std::string> record = split(line, '\t');
        if (record[0] == "call") {
            sent.call = std::move(record);
        } else if (record[0] == "verdict" || record[0] == "end") {
            (record[0] == "verdict" ? sent.verdict : sent.end) = std::move(record);
            break;
        }
    }
    return sent;
}

// Each way a call can end other than by returning: what is seen, and the
// hint, unless the call gives its own (in the field of its record given).
struct Ending {
    const char *how;
    const char *saw;
    std::size_t field; // 0: none of the call's own
    const char *hint;
};

constexpr std::array endings = {
    Ending{"endless", " did not return within 3 seconds", 2,
           "an endless loop, or a recursion that never stops?  See what ends each loop and each recursion, "
           "and whether it can happen"},
    Ending{"crash", " crashed", 3,
           "a crash most often comes from going through a pointer that is null, freed or never set, or from "
           "a recursion that never stops"},
    Ending{"overflow", " overflowed the stack, and crashed", 0,
           "a function that calls itself must come to a call where it does not, and this one never did"},
    Ending{"doubledelete", " deleted a block that had already been deleted", 4,
           "delete each block once: after delete p, p still holds the address, but the block is gone"},
    Ending{"foreigndelete", " deleted something that new did not make", 5,
           "delete only what new made: a local variable, a parameter or a static ends by itself"},
    Ending{"arrayofsingle", " used delete[] on a block that new made, not new[]", 0,
           "delete[] is for what new[] makes; what new makes, delete frees"},
    Ending{"singleofarray", " used delete on a block that new[] made", 0,
           "what new[] makes, delete[] frees; delete is for what new makes"},
    Ending{"threw", " threw an exception", 0,
           "nothing in this exercise needs to throw: find what throws, and why"},
    Ending{"exit", " ended the program, calling exit, instead of returning", 0,
           "exit ends the whole program, and the check with it: let the function return"},
    Ending{"abort", " ended the program with abort (a failed assert does that too)", 0,
           "abort ends the program at once: if an assert failed, its condition says what did not hold"},
    Ending{"terminate", " ended the program through std::terminate", 0,
           "an exception left a function that may not throw (a noexcept one, or a destructor), or "
           "std::terminate was called: let the function return"},
    Ending{"silent", " ended the program without returning", 0,
           "let the function return: a check cannot see what a function did if the program ends in it"},
};

Outcome judge(const Ended &ended)
{
    const Sent sent = parse(ended.records);
    if (sent.verdict.size() == 2 && sent.verdict[1] == "done") {
        return {true, "", ""};
    }
    if (sent.verdict.size() == 4) {
        return {false, sent.verdict[2], sent.verdict[3]};
    }
    // The child sent no verdict: how it ended, in its own words if it could
    // send them, else as the system tells.
    std::string how = "silent";
    std::string detail = ended.how;
    if (sent.end.size() == 3) {
        how = sent.end[1];
        detail = sent.end[2];
    } else if (!ended.intime) {
        how = "endless";
        detail.clear();
    } else if (ended.crashed) {
        how = "crash";
    }
    const std::vector<std::string> &call = sent.call;
    Outcome outcome{false, call.size() > 1 ? call[1] : "the check, before any call of yours,", ""};
    for (const Ending &ending : endings) {
        if (how == ending.how) {
            outcome.saw += ending.saw;
            outcome.hint = call.size() > ending.field && ending.field != 0 && !call[ending.field].empty()
                               ? call[ending.field]
                               : ending.hint;
        }
    }
    if (!detail.empty()) {
        outcome.saw += how == "threw" ? ": " + detail : " (" + detail + ")";
    }
    return outcome;
}

// The learner's output, each line marked as such.
void showoutput(const std::string &output, bool cut)
{
    if (output.empty()) {
        return;
    }
    std::vector<std::string> lines = split(output, '\n');
    if (lines.back().empty()) {
        lines.pop_back();
    }
    std::size_t shown = 0;
    for (std::string &line : lines) {
        if (shown == outputlines) {
            cut = true;
            break;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::cout << "  out:  " << line << '\n';
        ++shown;
    }
    if (cut) {
        std::cout << "  out:  (more, not shown)\n";
    }
}

// Shows how exercise `index` went: in full, with what the learner's code
// wrote, or as its verdict line alone.
bool show(std::size_t index, bool full)
{
    const Ended ended = runchild(index);
    const Outcome outcome = judge(ended);
    std::cout << exercises.at(index).file << (outcome.done ? ": done\n" : ": not done\n");
    if (full) {
        showoutput(ended.output, ended.output.size() >= outputlimit);
        if (!outcome.done) {
            std::cout << "  saw:  " << outcome.saw << "\n"
                      << "  hint: " << outcome.hint << "\n";
        }
    }
    std::cout.flush();
    return outcome.done;
}

// The exercise an argument names, by number or by file, or exercises.size().
std::size_t chosen(std::string_view argument)
{
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const std::string_view file = exercises.at(i).file;
        if (argument == std::to_string(i + 1) || argument == file ||
            argument == file.substr(file.find('/') + 1)) {
            return i;
        }
    }
    return exercises.size();
}

// ---------------------------------------------------------------------------
// Starting, waiting for and killing the child, and the child's ways out.

#ifdef _WIN32

HANDLE channel = INVALID_HANDLE_VALUE; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void sendraw(const char *text, std::size_t length)
{
    DWORD written = 0;
    WriteFile(channel, text, static_cast<DWORD>(length), &written, nullptr);
}

LONG WINAPI oncrash(EXCEPTION_POINTERS *crash)
{
    const DWORD code = crash->ExceptionRecord->ExceptionCode;
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: sendend("crash", "an access violation");
    case EXCEPTION_STACK_OVERFLOW: sendend("overflow", "");
    case EXCEPTION_INT_DIVIDE_BY_ZERO: sendend("crash", "a division by zero");
    case EXCEPTION_ILLEGAL_INSTRUCTION: sendend("crash", "an illegal instruction");
    default: {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "exception 0x%08lX", static_cast<unsigned long>(code));
        sendend("crash", text.data());
    }
    }
}

// A stack overflow ends some systems' processes (Wine's) before any
// unhandled-exception filter runs: it is caught first.
LONG WINAPI onoverflow(EXCEPTION_POINTERS *crash)
{
    if (crash->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
        sendend("overflow", "");
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// The child: runs the check of exercise `index`, sending to the channel.
// No dialog box may stop it, from the system or the C runtime.
[[noreturn]] void child(std::size_t index)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    // Room for the handler to run after a stack overflow.
    ULONG reserve = 64 * 1024;
    SetThreadStackGuarantee(&reserve);
    SetUnhandledExceptionFilter(oncrash);
    AddVectoredExceptionHandler(1, onoverflow);
#ifdef _MSC_VER
    _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
    for (const int report : {_CRT_WARN, _CRT_ERROR, _CRT_ASSERT}) {
        _CrtSetReportMode(report, _CRTDBG_MODE_FILE);
        _CrtSetReportFile(report, _CRTDBG_FILE_STDERR);
    }
#endif
    runcheck(exercises.at(index));
}

std::wstring ownpath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            cannotcheck("cannot find the checker's own file");
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(2 * path.size());
    }
    // A path too long to start a program by is started by its short form.
    if (path.size() >= MAX_PATH) {
        std::wstring shortpath(path.size() + 1, L'\0');
        const DWORD length =
            GetShortPathNameW(path.c_str(), shortpath.data(), static_cast<DWORD>(shortpath.size()));
        if (length > 0 && length < shortpath.size()) {
            shortpath.resize(length);
            return shortpath;
        }
    }
    return path;
}

// Reads what the pipe holds now, without waiting, keeping up to `limit`
// bytes: how many it read.
std::size_t drain(HANDLE pipe, std::string &into, std::size_t limit)
{
    DWORD available = 0;
    std::array<char, 4096> buffer{};
    DWORD got = 0;
    if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) || available == 0 ||
        !ReadFile(pipe, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
        return 0;
    }
    if (into.size() < limit) {
        into.append(buffer.data(), got);
    }
    return got;
}

Ended runchild(std::size_t index)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE records[2];
    HANDLE output[2];
    if (!CreatePipe(&records[0], &records[1], &inherited, 0) ||
        !CreatePipe(&output[0], &output[1], &inherited, 0)) {
        cannotcheck("cannot make a pipe");
    }
    SetHandleInformation(records[0], HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output[0], HANDLE_FLAG_INHERIT, 0);
    const std::wstring path = ownpath();
    std::wstring commandline = L"\"" + path + L"\" --check " + std::to_wstring(index) + L" " +
                               std::to_wstring(reinterpret_cast<std::uintptr_t>(records[1]));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output[1];
    startup.hStdError = output[1];
    PROCESS_INFORMATION process{};
    std::cout.flush();
    if (!CreateProcessW(path.c_str(), commandline.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        cannotcheck("cannot start a child process");
    }
    CloseHandle(process.hThread);
    CloseHandle(records[1]);
    CloseHandle(output[1]);
    Ended ended;
    const auto deadline = std::chrono::steady_clock::now() + timelimit;
    for (;;) {
        const bool got =
            drain(records[0], ended.records, recordslimit) + drain(output[0], ended.output, outputlimit) > 0;
        if (WaitForSingleObject(process.hProcess, got ? 0 : 10) == WAIT_OBJECT_0) {
            // Whatever the child sent is in the pipes by now.
            while (drain(records[0], ended.records, recordslimit) > 0) {
            }
            while (drain(output[0], ended.output, outputlimit) > 0) {
            }
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, INFINITE);
            ended.intime = false;
            break;
        }
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    ended.crashed = code >= 0xC0000000;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), ended.crashed ? "exception 0x%08lX" : "exit code %lu",
                  static_cast<unsigned long>(code));
    ended.how = text.data();
    CloseHandle(process.hProcess);
    CloseHandle(records[0]);
    CloseHandle(output[0]);
    return ended;
}

#else

int channel = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void sendraw(const char *text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = write(channel, text, length);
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
        sendend("overflow", "");
    }
    sendend("crash", signalname(signal));
}

// The child: runs the check of exercise `index`, sending to the channel.
[[noreturn]] void child(std::size_t index)
{
    // A crash is one of the outcomes checked for: leave no core file.
    const rlimit nocore{0, 0};
    setrlimit(RLIMIT_CORE, &nocore);
    // Should the parent be killed before it kills an endless child, the
    // child ends by itself soon after.
    alarm(static_cast<unsigned>(timelimit.count()) + 2);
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
    runcheck(exercises.at(index));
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

Ended runchild(std::size_t index)
{
    std::array<int, 2> records{};
    std::array<int, 2> output{};
    if (pipe(records.data()) != 0 || pipe(output.data()) != 0) {
        cannotcheck("cannot make a pipe");
    }
    // The child must not write again what the parent has not written yet.
    std::cout.flush();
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
        child(index);
    }
    close(records[1]);
    close(output[1]);
    Ended ended;
    std::array<pollfd, 2> pipes{pollfd{records[0], POLLIN, 0}, pollfd{output[0], POLLIN, 0}};
    std::array<std::string *, 2> into{&ended.records, &ended.output};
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
            ended.intime = false;
            break;
        }
        if (!open) {
            // The pipes close as the child ends, unless it closed them itself.
            const pid_t ended_pid = waitpid(pid, &status, WNOHANG);
            if (ended_pid == pid) {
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
    ended.crashed = WIFSIGNALED(status) && ended.intime;
    ended.how = WIFSIGNALED(status) ? signalname(WTERMSIG(status))
                                    : "exit status " + std::to_string(WEXITSTATUS(status));
    return ended;
}

#endif

} // namespace

void check::calling(const Call &call)
{
    send("call");
    sendfield(call.name);
    sendfield(call.endless);
    sendfield(call.crash);
    sendfield(call.doubledelete);
    sendfield(call.foreigndelete);
    send("\n");
}

void heap::fault(Fault fault)
{
    switch (fault) {
    case Fault::doubledelete: sendend("doubledelete", "");
    case Fault::foreigndelete: sendend("foreigndelete", "");
    case Fault::arrayofsingle: sendend("arrayofsingle", "");
    case Fault::singleofarray: sendend("singleofarray", "");
    }
    sendend("foreigndelete", "");
}

int main(int argc, char *argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
#ifdef _WIN32
    // Started by runchild(): check the exercise it names, and nothing else.
    if (arguments.size() == 3 && arguments[0] == "--check") {
        channel = reinterpret_cast<HANDLE>(std::stoull(std::string(arguments[2])));
        child(std::stoul(std::string(arguments[1])));
    }
#endif
    if (arguments.size() > 1 || (arguments.size() == 1 && chosen(arguments[0]) == exercises.size())) {
        std::cerr << "usage: exercises [N]\n"
                  << "Checks every exercise, or with N (1 to " << exercises.size()
                  << ") exercise N alone, with its hint.\n";
        return 2;
    }
    if (arguments.size() == 1) {
        const bool done = show(chosen(arguments[0]), true);
        std::cout << (done ? 1 : 0) << " of 1 done" << std::endl;
        return done ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::size_t done = 0;
    std::size_t firstnotdone = exercises.size();
    std::size_t unseen = exercises.size();
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (show(i, firstnotdone == exercises.size())) {
            ++done;
        } else if (firstnotdone == exercises.size()) {
            firstnotdone = i;
        } else if (unseen == exercises.size()) {
            unseen = i;
        }
    }
    if (unseen != exercises.size()) {
        std::cout << "(Each exercise after the first one not done gets its hint when you reach it; to "
                     "see one now, give its number: build/exercises "
                  << unseen + 1 << ")\n";
    }
    std::cout << done << " of " << exercises.size() << " done" << std::endl;
    return done == exercises.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
