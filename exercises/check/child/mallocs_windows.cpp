// The heap's side of the C library on Windows, where malloc cannot be
// replaced: the C runtime's heap tells its own blocks.  With MinGW, a
// program's own free is the one its code and the static libraries call, so
// free is watched there; Visual C++ calls the runtime's free directly.
#include "child/mallocs.hpp"

#include "child/blocks.hpp"

#define WIN32_LEAN_AND_MEAN
#include <malloc.h>
#include <windows.h>

#include <cstdlib>

bool mallocs::made(const void *address)
{
    const auto crtheap = reinterpret_cast<HANDLE>(_get_heap_handle()); // NOLINT(*-reinterpret-cast)
    return HeapValidate(crtheap, 0, address) != FALSE;
}

#ifdef __MINGW32__
bool mallocs::watchesfree()
{
    return true;
}

// What new made, allocated or kept freed, is delete's alone.  Everything
// else goes to the runtime, through realloc to no size, which frees a block
// as free does (the runtime's free itself is out of reach under this name).
// NOLINTNEXTLINE(cppcoreguidelines-no-malloc,readability-inconsistent-declaration-parameter-name)
extern "C" void free(void *address)
{
    if (address == nullptr) {
        return;
    }
    if (blocks::recording()) {
        const blocks::Block *const block = blocks::find(address);
        if (block != nullptr && blocks::isnew(block->form) && (block->live || block->kept)) {
            blocks::fault(failures::Failure::freeofnew);
        }
    }
    // Null, the block freed.
    [[maybe_unused]] void *const none = std::realloc(address, 0); // NOLINT(cppcoreguidelines-no-malloc)
}
#else
bool mallocs::watchesfree()
{
    return false;
}
#endif
