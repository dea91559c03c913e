// A replay's platform where there is none (arena.hpp): can() says so, and
// the rest does nothing.  Included, in place of the platform's own code, by
// the one of arena_posix.cpp and arena_windows.cpp that the build compiles
// where that platform's processor cannot be stopped after one instruction.
#pragma once

#include "child/arena.hpp"

// NOLINTBEGIN(misc-definitions-in-headers): included by one source of each build alone
bool arena::can()
{
    return false;
}

void arena::learn() {}

std::size_t arena::here(std::uintptr_t * /*into*/, std::size_t /*most*/)
{
    return 0;
}

void *arena::reserve(std::size_t /*count*/, std::size_t &size)
{
    size = 0;
    return nullptr;
}

void arena::close(void * /*page*/, std::size_t /*size*/, bool /*closed*/) {}

void arena::catchstores(const Handlers & /*handlers*/) {}

void arena::release() {}

bool arena::handlerskept()
{
    return true;
}

bool arena::offset(std::uintptr_t /*address*/, std::uintptr_t & /*into*/)
{
    return false;
}
// NOLINTEND(misc-definitions-in-headers)
