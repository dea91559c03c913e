// A replay's platform on Windows (arena.hpp): not yet done, so there is no
// replay, and the checker says so.
#include "child/arena.hpp"

bool arena::can()
{
    return false;
}

void arena::learn() {}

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
