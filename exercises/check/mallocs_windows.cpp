// The heap's side of the C library on Windows, where malloc and free cannot
// be replaced: the C runtime's heap tells its own blocks.
#include "mallocs.hpp"

#include "blocks.hpp"

#define WIN32_LEAN_AND_MEAN
#include <malloc.h>
#include <windows.h>

bool mallocs::made(const void *address)
{
    const auto crtheap = reinterpret_cast<HANDLE>(_get_heap_handle()); // NOLINT(*-reinterpret-cast)
    return HeapValidate(crtheap, 0, address) != FALSE;
}
