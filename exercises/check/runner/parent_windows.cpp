// Starting, waiting for and killing a check's child on Windows: the child is
// a program started with arguments that name its check and the pipe to send
// to, as on POSIX systems, in a job of its own; what the child does with
// them is in enter_windows.cpp, and the rest of parent.hpp in
// system_windows.cpp.
#include "runner/parent.hpp"

#include "shared/protocol.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// The path by which to start the program at `path`: a path too long to start
// a program by is started by its short form.
std::wstring startable(std::wstring path)
{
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

// A token for one run, which no one could guess: 32 hexadecimal digits.
std::string newtoken()
{
    static std::random_device device;
    std::string token;
    constexpr std::string_view digits = "0123456789abcdef";
    while (token.size() < protocol::tokenlimit) {
        const unsigned int bits = device();
        for (int shift = 0; shift < 32 && token.size() < protocol::tokenlimit; shift += 4) {
            token += digits.at((bits >> static_cast<unsigned int>(shift)) & 0xFU);
        }
    }
    return token;
}

} // namespace

namespace {

// Zeroes the stack below the caller's frame, where the functions it calls
// next will have theirs.  Wine's CreateProcessW, given a program whose full
// path is longer than MAX_PATH, reads a buffer of its own on the stack that
// it has not filled: zeroed, it holds an empty path, and Wine starts the
// program by the short path given; left as it was, it may hold a piece of a
// path that an earlier call left there, and Wine fails to start the program.
#ifdef _MSC_VER
__declspec(noinline)
#else
__attribute__((noinline))
#endif
    void clearstack()
{
    std::array<char, std::size_t{64} * 1024> stack{};
    SecureZeroMemory(stack.data(), stack.size());
}

} // namespace

namespace {

std::wstring quoted(const std::wstring &argument);

// The program at `program` started with the arguments `rest`, its standard
// input the null device and `output` its standard output and error, and
// `environment` its environment (empty: this process's), suspended: its
// process and its thread, or nulls.
PROCESS_INFORMATION start(const std::wstring &program, const std::wstring &rest, HANDLE output,
                          std::wstring environment = {})
{
    PROCESS_INFORMATION process{};
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // The child reads nothing of the checker's input: its standard input is
    // the null device, at its end at once, however the checker was started.
    HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                 OPEN_EXISTING, 0, nullptr);
    if (nothing == INVALID_HANDLE_VALUE) {
        return process;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = output;
    startup.hStdError = output;
    const std::wstring path = startable(program);
    std::wstring commandline = quoted(path) + rest;
    // What this program has written but not yet flushed must reach its
    // output before what the child writes to the same output, not after.
    std::fflush(nullptr);
    // Nothing between this and CreateProcessW, which must find the stack
    // below as clearstack() leaves it.
    clearstack();
    const BOOL started =
        CreateProcessW(path.c_str(), commandline.data(), nullptr, nullptr, TRUE,
                       CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT,
                       environment.empty() ? nullptr : environment.data(), nullptr, &startup, &process);
    CloseHandle(nothing);
    if (!started) {
        return PROCESS_INFORMATION{};
    }
    return process;
}

// A job that ends every process in it once it is closed: a check's child
// runs in one, and what it would start ends with it.  (No limit of memory
// or processes beside: the heap refuses a block too large, and Wine, which
// runs the Windows build's tests, may count processes of its own.)
HANDLE newjob()
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr) {
        return nullptr;
    }
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

// Puts a process started suspended in `job`, if not null, and lets it run:
// its process, or null if it cannot run in the job, and is ended.
HANDLE runinjob(const PROCESS_INFORMATION &process, HANDLE job)
{
    if (process.hProcess == nullptr) {
        return nullptr;
    }
    if (job != nullptr && !AssignProcessToJobObject(job, process.hProcess)) {
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return nullptr;
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    return process.hProcess;
}

// This process's environment, in the form CreateProcessW takes, with each
// of `settings` ("NAME=value") in place of the variable of its name.
std::wstring environmentwith(const std::vector<std::string> &settings)
{
    std::vector<std::wstring> replaced;
    for (const std::string &setting : settings) {
        replaced.push_back(std::filesystem::u8path(setting).wstring());
    }
    std::wstring block;
    wchar_t *const all = GetEnvironmentStringsW();
    for (const wchar_t *entry = all; entry != nullptr && *entry != L'\0';
         entry += std::wcslen(entry) + 1) { // NOLINT(*-pointer-arithmetic)
        const std::wstring_view variable(entry);
        const bool mine =
            std::any_of(replaced.begin(), replaced.end(), [variable](const std::wstring &setting) {
                const std::size_t name = setting.find(L'=') + 1;
                return variable.substr(0, name) == std::wstring_view(setting).substr(0, name);
            });
        if (!mine) {
            block.append(variable).push_back(L'\0');
        }
    }
    if (all != nullptr) {
        FreeEnvironmentStringsW(all);
    }
    for (const std::wstring &setting : replaced) {
        block.append(setting).push_back(L'\0');
    }
    block.push_back(L'\0');
    return block;
}

// Whether no process holds `pipe`'s other end any more.
bool broken(HANDLE pipe)
{
    DWORD available = 0;
    return PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) == 0 &&
           GetLastError() == ERROR_BROKEN_PIPE;
}

// Whether the records hold a last one: a verdict, how the check failed, or
// how a replay ended.
bool ended(const run::Result &result)
{
    const protocol::Sent sent = protocol::read(result.records, result.token);
    return sent.verdict || sent.failure || sent.replayed;
}

// Collects what `records` (if not null) and `output` bring until `process`
// ends, or kills it at `deadline`: whether it ended in time.
bool collect(HANDLE process, HANDLE records, HANDLE output, std::chrono::steady_clock::time_point deadline,
             run::Result &result, std::size_t outputlimit)
{
    const auto drainboth = [&]() {
        return (records != nullptr ? drain(records, result.records, run::recordslimit) : 0) +
               drain(output, result.output, outputlimit);
    };
    for (;;) {
        const bool got = drainboth() > 0;
        if (WaitForSingleObject(process, got ? 0 : 1) == WAIT_OBJECT_0) {
            // What the child wrote last may be on its way still, even with the
            // child ended (so it is under Wine, now and then): it is read
            // until the records hold their last, or no one can write to the
            // pipe any more, for a moment at most.
            const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            for (;;) {
                while (drainboth() > 0) {
                }
                if (records == nullptr || ended(result) || broken(records) ||
                    std::chrono::steady_clock::now() > settled) {
                    return true;
                }
                Sleep(1);
            }
        }
        if (std::chrono::steady_clock::now() > deadline) {
            TerminateProcess(process, 1);
            WaitForSingleObject(process, INFINITE);
            return false;
        }
    }
}

// `argument` quoted as a program's command line needs it to read it back
// whole: in double quotes, with the backslashes before a quote doubled.
std::wstring quoted(const std::wstring &argument)
{
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t letter : argument) {
        if (letter == L'\\') {
            ++backslashes;
        } else {
            text.append(letter == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
            backslashes = 0;
        }
        text += letter;
    }
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

} // namespace

run::Result parent::runcheck(const std::string &program, std::size_t index, std::chrono::milliseconds limit,
                             std::size_t replayed)
{
    run::Result result;
    result.limit = limit;
    result.token = newtoken();
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE records[2];
    HANDLE output[2];
    // Pipes large enough that the child seldom waits for this process to
    // read: it sends a record for each of its calls, hundreds of them.
    if (!CreatePipe(&records[0], &records[1], &inherited, DWORD{1} << 20) ||
        !CreatePipe(&output[0], &output[1], &inherited, static_cast<DWORD>(run::outputlimit))) {
        cannotcheck("cannot make a pipe");
    }
    SetHandleInformation(records[0], HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output[0], HANDLE_FLAG_INHERIT, 0);
    const std::wstring rest = L" --check " + std::to_wstring(index) + L" " +
                              std::to_wstring(reinterpret_cast<std::uintptr_t>(records[1])) + L" 0 " +
                              std::filesystem::u8path(result.token).wstring() +
                              (replayed == noreplay ? L"" : L" " + std::to_wstring(replayed));
    const auto began = std::chrono::steady_clock::now();
    const HANDLE job = newjob();
    const HANDLE process =
        job == nullptr ? nullptr
                       : runinjob(start(std::filesystem::u8path(program).wstring(), rest, output[1]), job);
    CloseHandle(records[1]);
    CloseHandle(output[1]);
    if (process == nullptr) {
        if (job != nullptr) {
            CloseHandle(job);
        }
        CloseHandle(records[0]);
        CloseHandle(output[0]);
        result.started = false;
        return result;
    }
    result.intime = collect(process, records[0], output[0], began + limit, result, run::outputlimit);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    // Whatever it started ends with it.
    CloseHandle(job);
    result.took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    result.crashed = code >= 0xC0000000;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), result.crashed ? "exception 0x%08lX" : "exit code %lu",
                  static_cast<unsigned long>(code));
    result.how = text.data();
    CloseHandle(process);
    CloseHandle(records[0]);
    CloseHandle(output[0]);
    return result;
}

parent::Ran parent::runprogram(const std::vector<std::string> &arguments, std::chrono::milliseconds limit,
                               const std::vector<std::string> &settings)
{
    Ran ran;
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE output[2];
    if (arguments.empty() || !CreatePipe(&output[0], &output[1], &inherited, 1 << 16)) {
        return ran;
    }
    SetHandleInformation(output[0], HANDLE_FLAG_INHERIT, 0);
    std::wstring rest;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        rest += L" " + quoted(std::filesystem::u8path(arguments[i]).wstring());
    }
    // The build is not boxed: Ctrl-C reaches it as it reaches the checker,
    // and it ends as it would.
    const HANDLE process = runinjob(
        start(std::filesystem::u8path(arguments[0]).wstring(), rest, output[1], environmentwith(settings)),
        nullptr);
    CloseHandle(output[1]);
    if (process != nullptr) {
        ran.started = true;
        run::Result collected;
        ran.intime = collect(process, nullptr, output[0], std::chrono::steady_clock::now() + limit, collected,
                             run::recordslimit);
        DWORD code = 0;
        GetExitCodeProcess(process, &code);
        ran.status = static_cast<int>(code);
        ran.output = std::move(collected.output);
        CloseHandle(process);
    }
    CloseHandle(output[0]);
    return ran;
}
