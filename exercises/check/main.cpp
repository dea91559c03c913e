// The exercises' checker, build/exercises: checks every exercise in lesson
// order and says of each that it is done, or what it saw and a hint for the
// mistake behind it.  Exits with 0 when every exercise is done, else with 1.
#include "check.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <string>
#include <string_view>
#include <windows.h>
#else
#include <cerrno>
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

[[noreturn]] void cannotcheck(const char *why)
{
    std::cerr << "exercises: cannot check: " << why << '\n';
    std::exit(2);
}

} // namespace

#ifdef _WIN32

namespace {

// Every call that survives() makes.  The child process is this program
// started again, and is told which call to make by its index here.
constexpr std::array riskycalls = {check::pointatnull, check::peeknull};

// Ends the child process quietly when the call crashes, with the crash's code
// as its exit status, rather than with an error dialog or a debugger.
LONG WINAPI endquietly(EXCEPTION_POINTERS * /*crash*/)
{
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

bool check::survives(void (*call)())
{
    const auto found = std::find(riskycalls.begin(), riskycalls.end(), call);
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    std::wstring commandline = L"\"" + path + L"\" --survive " + std::to_wstring(found - riskycalls.begin());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(path.c_str(), commandline.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &child)) {
        cannotcheck("cannot start a child process");
    }
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return status == 0;
}

#else

bool check::survives(void (*call)())
{
    const pid_t child = fork();
    if (child == -1) {
        cannotcheck("cannot start a child process");
    }
    if (child == 0) {
        // A crash here is one of the outcomes checked for: leave no core file.
        const rlimit nocore{0, 0};
        setrlimit(RLIMIT_CORE, &nocore);
        call();
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == -1) {
        if (errno != EINTR) {
            cannotcheck("cannot wait for a child process");
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif

int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
#ifdef _WIN32
    // Started by survives(): make the call it names, and nothing else.
    if (argc == 3 && std::string_view(argv[1]) == "--survive") {
        SetUnhandledExceptionFilter(endquietly);
        riskycalls.at(std::stoul(argv[2]))();
        return 0;
    }
#endif
    std::size_t done = 0;
    for (const Exercise &exercise : exercises) {
        const check::Verdict verdict = exercise.check();
        if (verdict.done) {
            ++done;
            std::cout << exercise.file << ": done\n";
        } else {
            std::cout << exercise.file << ": not done\n"
                      << "  saw:  " << verdict.saw << "\n"
                      << "  hint: " << verdict.hint << "\n";
        }
    }
    std::cout << done << " of " << exercises.size() << " done" << std::endl;
    return done == exercises.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
