// A replay's platform on POSIX systems (arena.hpp): pages from mmap, closed
// with mprotect; a store into a closed page raises SIGSEGV, whose handler
// sets the processor's trap flag in the context it returns to, so that the
// store runs and SIGTRAP follows at once.  Only Linux on x86-64 is done so:
// elsewhere can() says there is no replay.
#include "child/arena.hpp"

#if defined(__linux__) && defined(__x86_64__)
#define RESEAT_ARENA_TRAPS 1 // NOLINT(cppcoreguidelines-macro-usage): tested by #if
#endif

#ifdef RESEAT_ARENA_TRAPS
#include <array>
#include <csignal>
#include <link.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
arena::Handlers told;
struct sigaction crashes {}; // the child's handler of a crash, for a fault that is no store of the replay's
struct sigaction traps {};
long thread = 0;              // the thread that makes the call
std::uintptr_t textstart = 0; // the program's code, in memory
std::uintptr_t textend = 0;
std::uintptr_t loadedat = 0; // where the program's file is, in memory
bool caught = false;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// The trap flag, in the flags register: one instruction runs, then SIGTRAP.
constexpr greg_t trapflag = 0x100;

// The addresses of the calls that the faulting instruction is in, from the
// registers as the signal's context has them (arena.hpp).
RESEAT_UNCHECKED std::size_t walk(const ucontext_t &context,
                                  std::array<std::uintptr_t, arena::framesmost> &into)
{
    // NOLINTBEGIN(*-array-to-pointer-decay,*-pointer-arithmetic): the registers, as the system lays them out
    const auto *const registers = context.uc_mcontext.gregs;
    const auto at = static_cast<std::uintptr_t>(registers[REG_RIP]);
    return arena::walk(at, static_cast<std::uintptr_t>(registers[REG_RSP]),
                       static_cast<std::uintptr_t>(registers[REG_RBP]), at >= textstart && at < textend,
                       into.data(), into.size());
    // NOLINTEND(*-array-to-pointer-decay,*-pointer-arithmetic)
}

extern "C" RESEAT_UNCHECKED void onfault(int signal, siginfo_t *info, void *context)
{
    auto &interrupted = *static_cast<ucontext_t *>(context);
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr); // NOLINT(*-reinterpret-cast)
    std::array<std::uintptr_t, arena::framesmost> frames{};
    const std::size_t count = walk(interrupted, frames);
    if (told.store(address, frames.data(), count)) {
        if (syscall(SYS_gettid) != thread) { // NOLINT(cppcoreguidelines-pro-type-vararg): the system's call
            told.elsewhere();
        }
        interrupted.uc_mcontext.gregs[REG_EFL] |= trapflag; // NOLINT(*-array-to-pointer-decay)
        return;
    }
    crashes.sa_sigaction(signal, info, context);
}

extern "C" RESEAT_UNCHECKED void ontrap(int /*signal*/, siginfo_t * /*info*/, void *context)
{
    auto &interrupted = *static_cast<ucontext_t *>(context);
    interrupted.uc_mcontext.gregs[REG_EFL] &= ~trapflag; // NOLINT(*-array-to-pointer-decay)
    told.after();
}

int learnfrom(dl_phdr_info *info, std::size_t /*size*/, void * /*data*/)
{
    // The first is the program itself.
    loadedat = info->dlpi_addr;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto &segment = info->dlpi_phdr[i]; // NOLINT(*-pointer-arithmetic)
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0) {
            textstart = loadedat + segment.p_vaddr;
            textend = textstart + segment.p_memsz;
        }
    }
    return 1;
}

// Where a walk of the calls with the unwinder is: what it has found so far.
struct Unwound {
    std::uintptr_t *into;
    std::size_t most;
    std::size_t count;
};

_Unwind_Reason_Code unwound(_Unwind_Context *context, void *data)
{
    auto &walk = *static_cast<Unwound *>(data);
    if (walk.count == walk.most) {
        return _URC_END_OF_STACK;
    }
    walk.into[walk.count++] = _Unwind_GetIP(context); // NOLINT(*-pointer-arithmetic)
    return _URC_NO_REASON;
}

bool same(const struct sigaction &action, void (*handler)(int, siginfo_t *, void *))
{
    return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == handler;
}

} // namespace

bool arena::can()
{
    return true;
}

void arena::learn()
{
    dl_iterate_phdr(learnfrom, nullptr);
    // The unwinder finds its tables once, the first time it walks: now,
    // not inside the heap's hooks.
    std::array<std::uintptr_t, framesmost> frames{};
    here(frames.data(), frames.size());
}

// With the unwinder's tables rather than the chain of frames: the heap's
// hooks that ask are compiled with optimisation, and may keep no frame.
// NOLINTNEXTLINE(readability-non-const-parameter): written through the walk
std::size_t arena::here(std::uintptr_t *into, std::size_t most)
{
    Unwound walk{into, most, 0};
    _Unwind_Backtrace(unwound, &walk);
    return walk.count;
}

void *arena::reserve(std::size_t count, std::size_t &size)
{
    size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void *const pages =
        mmap(nullptr, count * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
}

RESEAT_UNCHECKED void arena::close(void *page, std::size_t size, bool closed)
{
    mprotect(page, size, closed ? PROT_READ : PROT_READ | PROT_WRITE);
}

void arena::catchstores(const Handlers &handlers)
{
    told = handlers;
    thread = syscall(SYS_gettid); // NOLINT(cppcoreguidelines-pro-type-vararg): the system's call
    struct sigaction action {};
    action.sa_sigaction = onfault;
    action.sa_flags = SA_ONSTACK | SA_SIGINFO;
    sigaction(SIGSEGV, &action, &crashes);
    action.sa_sigaction = ontrap;
    sigaction(SIGTRAP, &action, &traps);
    caught = true;
}

RESEAT_UNCHECKED void arena::release()
{
    if (caught) {
        caught = false;
        sigaction(SIGSEGV, &crashes, nullptr);
        sigaction(SIGTRAP, &traps, nullptr);
    }
}

bool arena::handlerskept()
{
    struct sigaction segv {};
    struct sigaction trap {};
    sigaction(SIGSEGV, nullptr, &segv);
    sigaction(SIGTRAP, nullptr, &trap);
    return !caught || (same(segv, onfault) && same(trap, ontrap));
}

RESEAT_UNCHECKED bool arena::offset(std::uintptr_t address, std::uintptr_t &into)
{
    if (address < textstart || address >= textend) {
        return false;
    }
    into = address - loadedat;
    return true;
}

#else
#include "child/arena_none.hpp"
#endif
