// The rest of the parent's side on Windows (parent.hpp): the checks run one
// after another, and what the checker asks of the system besides its
// children: whether its output is a terminal, its own file, and the lock
// that two checkers of one build take turns with.
#include "runner/parent.hpp"

#include <filesystem>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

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
            return path;
        }
        path.resize(2 * path.size());
    }
}

} // namespace

std::vector<run::Result> parent::runall(const std::vector<Check> &checks, std::chrono::milliseconds limit)
{
    // One after another: MinGW's threads, in the thread model its compilers
    // are built with by default, have no std::thread.
    std::vector<run::Result> runs;
    for (const Check &check : checks) {
        runs.push_back(runcheck(check.program, check.index, limit));
    }
    return runs;
}

bool parent::terminal()
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return GetConsoleMode(output, &mode) &&
           SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

std::string parent::ownfile()
{
    return std::filesystem::path(ownpath()).u8string();
}

parent::Lock::Lock(const std::string &file)
{
    // Not inherited by the programs started, which would otherwise hold
    // the lock as long as they run.
    handle_ =
        CreateFileW(std::filesystem::u8path(file).wstring().c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        handle_ = nullptr;
        return;
    }
    OVERLAPPED whole{};
    LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole);
}

parent::Lock::~Lock()
{
    if (handle_ != nullptr) {
        CloseHandle(handle_); // which lets the lock go
    }
}
