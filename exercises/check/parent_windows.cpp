// Starting, waiting for and killing a check's child on Windows: the child is
// the checker started again, with arguments that name the check and the pipe
// to send to.
#include "parent.hpp"

#include "child.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

HANDLE channel =
    INVALID_HANDLE_VALUE; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the child's pipe

// Writes to the parent.
void send(const char *text, std::size_t length)
{
    DWORD written = 0;
    WriteFile(channel, text, static_cast<DWORD>(length), &written, nullptr);
}

std::wstring ownpath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            parent::cannotcheck("cannot find the checker's own file");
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

} // namespace

std::filesystem::path parent::ownfile()
{
    return ownpath();
}

void parent::enter(const std::vector<std::string_view> &arguments, const Checks &checks)
{
    // Started by run(): run the check it names, and nothing else.
    if (arguments.size() == 3 && arguments[0] == "--check") {
        channel =
            reinterpret_cast<HANDLE>(std::stoull(std::string(arguments[2]))); // NOLINT(*-reinterpret-cast)
        child::run(checks.at(std::stoul(std::string(arguments[1]))), send);
    }
}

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

run::Run parent::run(const Checks &checks, std::size_t index, std::chrono::milliseconds limit)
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
    // The child finds its check by its place in the same list.
    static_cast<void>(checks.at(index));
    const std::wstring path = ownpath();
    std::wstring commandline = L"\"" + path + L"\" --check " + std::to_wstring(index) + L" " +
                               std::to_wstring(reinterpret_cast<std::uintptr_t>(records[1]));
    // The child reads nothing of the checker's input: its standard input is
    // the null device, at its end at once, however the checker was started.
    HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                 OPEN_EXISTING, 0, nullptr);
    if (nothing == INVALID_HANDLE_VALUE) {
        cannotcheck("cannot open the null device");
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = output[1];
    startup.hStdError = output[1];
    PROCESS_INFORMATION process{};
    std::fflush(nullptr);
    clearstack();
    if (!CreateProcessW(path.c_str(), commandline.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        cannotcheck("cannot start a child process");
    }
    CloseHandle(process.hThread);
    CloseHandle(nothing);
    CloseHandle(records[1]);
    CloseHandle(output[1]);
    run::Run result;
    result.limit = limit;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const bool got = drain(records[0], result.records, run::recordslimit) +
                             drain(output[0], result.output, run::outputlimit) >
                         0;
        if (WaitForSingleObject(process.hProcess, got ? 0 : 10) == WAIT_OBJECT_0) {
            // Whatever the child sent is in the pipes by now.
            while (drain(records[0], result.records, run::recordslimit) > 0) {
            }
            while (drain(output[0], result.output, run::outputlimit) > 0) {
            }
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, INFINITE);
            result.intime = false;
            break;
        }
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.crashed = code >= 0xC0000000;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), result.crashed ? "exception 0x%08lX" : "exit code %lu",
                  static_cast<unsigned long>(code));
    result.how = text.data();
    CloseHandle(process.hProcess);
    CloseHandle(records[0]);
    CloseHandle(output[0]);
    return result;
}
