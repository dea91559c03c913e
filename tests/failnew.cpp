// Linked only into a test build of the program: replaces the global
// allocation function so that one chosen allocation fails the way a real
// shortage of memory does, by throwing std::bad_alloc.  RESEAT_FAIL_NEW=N
// makes the Nth allocation fail; unset or 0, none does.
//
// RESEAT_KILL_NEW=N instead kills the program at the Nth allocation, as a
// crash would: nothing is flushed, so its reader has only what the program
// had flushed by then.
#include <csignal>
#include <cstdlib>
#include <new>

namespace {

long setting(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? std::strtol(value, nullptr, 10) : 0;
}

} // namespace

// A replacement allocation function can only get its memory from malloc.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void *operator new(std::size_t size)
{
    static const long failat = setting("RESEAT_FAIL_NEW");
    static const long killat = setting("RESEAT_KILL_NEW");
    static long calls = 0;
    ++calls;
    if (calls == killat) {
        std::raise(SIGKILL);
    }
    if (calls == failat) {
        throw std::bad_alloc();
    }
    if (void *block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t /*size*/) noexcept
{
    std::free(block);
}
// NOLINTEND(cppcoreguidelines-no-malloc)
