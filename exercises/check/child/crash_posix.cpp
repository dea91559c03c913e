// Catching a check's crashes on POSIX systems: the signals of a crash,
// handled on a stack of their own, as a stack overflow leaves none.
#include "child/crash.hpp"

#include "child/heap.hpp"

#include <array>
#include <csignal>
#include <cstdint>
#include <sys/resource.h>

namespace {

// Set once, before any handler can run.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
crash::Report told = nullptr;
// Where the child's stack starts, and how far it may grow down from there.
std::uintptr_t stacktop = 0;
std::uintptr_t stacksize = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

const char *crashname(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV, a segmentation fault";
    case SIGBUS: return "SIGBUS, a bus error";
    case SIGFPE: return "SIGFPE, an arithmetic error such as a division by zero";
    case SIGILL: return "SIGILL, an illegal instruction";
    default: return "a signal";
    }
}

extern "C" void oncrash(int signal, siginfo_t *info, void * /*context*/)
{
    // A fault just past the stack's end is the stack overflowing: most
    // often a recursion that never stops.
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr); // NOLINT(*-reinterpret-cast)
    if (signal == SIGSEGV && address < stacktop && stacktop - address < stacksize + 65536) {
        told(failures::Failure::overflow, "");
    }
    // An address read from a freed block, gone through.
    if ((signal == SIGSEGV || signal == SIGBUS) && heap::frompattern(address)) {
        told(failures::Failure::readfreed, "");
    }
    told(failures::Failure::crash, crashname(signal));
}

} // namespace

void crash::catchcrashes(Report report)
{
    told = report;
    // A crash is one of the outcomes checked for: leave no core file.
    const rlimit nocore{0, 0};
    setrlimit(RLIMIT_CORE, &nocore);
    static std::array<char, std::size_t{64} * 1024> handlerstack;
    stack_t stack{};
    stack.ss_sp = handlerstack.data();
    stack.ss_size = handlerstack.size();
    sigaltstack(&stack, nullptr);
    int top = 0;
    stacktop = reinterpret_cast<std::uintptr_t>(&top); // NOLINT(*-reinterpret-cast)
    rlimit stacklimit{};
    getrlimit(RLIMIT_STACK, &stacklimit);
    stacksize = stacklimit.rlim_cur == RLIM_INFINITY ? 0 : stacklimit.rlim_cur;
    struct sigaction action {};
    action.sa_sigaction = oncrash;
    action.sa_flags = SA_ONSTACK | SA_SIGINFO;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        sigaction(signal, &action, nullptr);
    }
}

bool crash::stillcaught()
{
    for (const int signal : {SIGSEGV, SIGBUS}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if ((action.sa_flags & SA_SIGINFO) == 0 || action.sa_sigaction != oncrash) {
            return false;
        }
    }
    struct sigaction trap {};
    sigaction(SIGTRAP, nullptr, &trap);
    return (trap.sa_flags & SA_SIGINFO) == 0 && trap.sa_handler == SIG_DFL;
}
