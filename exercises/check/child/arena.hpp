// What a replay (replay.hpp) needs of the platform: pages that can be
// closed to writing and opened again, a handler for a store into a closed
// one that lets that one instruction run and then stops again, and where
// the program's own code lies.  Written once per platform (arena_posix.cpp,
// arena_windows.cpp); replay.cpp, the same everywhere, decides what a store
// means.  For those two alone.
#pragma once

#include <cstddef>
#include <cstdint>

// Marks a function that runs inside a fault of the learner's code, or
// reads memory as the processor has it: AddressSanitizer checks none of it.
#if defined(__SANITIZE_ADDRESS__)
#define RESEAT_UNCHECKED __attribute__((no_sanitize_address)) // NOLINT(cppcoreguidelines-macro-usage)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESEAT_UNCHECKED __attribute__((no_sanitize_address)) // NOLINT(cppcoreguidelines-macro-usage)
#endif
#endif
#ifndef RESEAT_UNCHECKED
#define RESEAT_UNCHECKED // NOLINT(cppcoreguidelines-macro-usage)
#endif

namespace arena {

// The most addresses of calls a step is sent with: the instruction's, then
// those its function returns to, and theirs.
inline constexpr std::size_t framesmost = 12;

// The addresses of the calls a faulting instruction is in, into `into`:
// its own address `at`, then each return address up the chain of frames
// from `frame`, as long as each frame lies on the stack above the last.
// The learner's code, compiled without optimisation, keeps that chain; a
// function that keeps no frame (one of the C library's, say) leaves its
// return address on top of the stack, which is taken too where `at` lies
// outside the program's own code (`incode` false).  How many it took.
// NOLINTBEGIN(*-reinterpret-cast,*-pointer-arithmetic,performance-no-int-to-ptr,bugprone-easily-swappable-parameters):
// the stack is read as the processor left it, from three of its registers
RESEAT_UNCHECKED inline std::size_t walk(std::uintptr_t at, std::uintptr_t stack, std::uintptr_t frame,
                                         bool incode, std::uintptr_t *into, std::size_t most)
{
    constexpr std::uintptr_t stackmost = std::uintptr_t{8} << 20;
    std::size_t count = 0;
    into[count++] = at;
    if (!incode && count < most) {
        into[count++] = *reinterpret_cast<const std::uintptr_t *>(stack);
    }
    while (count < most && frame >= stack && frame < stack + stackmost && frame % 8 == 0) {
        const auto *const saved = reinterpret_cast<const std::uintptr_t *>(frame);
        into[count++] = saved[1];
        if (saved[0] <= frame) {
            break;
        }
        frame = saved[0];
    }
    return count;
}
// NOLINTEND(*-reinterpret-cast,*-pointer-arithmetic,performance-no-int-to-ptr,bugprone-easily-swappable-parameters)

// Whether this platform can stop after one instruction: else no replay.
bool can();

// Pages for `count` boxes, one each, from the system, or null; `size` is
// set to the size of one.
void *reserve(std::size_t count, std::size_t &size);

// Closes a page to writing, or opens it again.
void close(void *page, std::size_t size, bool closed);

// Where a store faults: called by the handler with the address stored to
// and the addresses of the calls it is in (`count` of them).  True if the
// address is one of the arena's: the handler then opens its page, lets the
// store run, and calls `after` once it has.  False passes the fault on, as a
// crash.
struct Handlers {
    bool (*store)(std::uintptr_t address, const std::uintptr_t *frames, std::size_t count) = nullptr;
    void (*after)() = nullptr;
    void (*elsewhere)() = nullptr; // a store from another thread
};

// From now on, stores into closed pages reach `handlers`; until released.
void catchstores(const Handlers &handlers);
void release();

// Whether the learner's code left the handlers of the signals that a crash
// raises, and that the replay uses, as the child set them: true while they
// are, or where the platform has none to set.
bool handlerskept();

// The offset of `address` in the program's file, if it lies in the
// program's own code (where the learner's is), for the checker to find its
// line; false if not.
bool offset(std::uintptr_t address, std::uintptr_t &into);

// The return addresses of the calls the caller is in, innermost first, into
// `into`, up to `most`: how many.  Not from a signal handler.
std::size_t here(std::uintptr_t *into, std::size_t most);

// Called once, before any handler runs: learns where the program's code is.
void learn();

} // namespace arena
