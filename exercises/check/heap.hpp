// Which blocks the program has allocated and not yet freed.  The checker
// replaces the global operator new and operator delete to keep count, so that
// the checks can tell whether an exercise freed an int, kept it or leaked it.
#pragma once

#include <cstddef>

namespace heap {

// Allocations are numbered in order, from 1.  Two blocks made one after the
// other at the same address, the first freed in between, have different
// numbers.
using Serial = unsigned long;

// How many blocks are allocated and not yet freed.
std::size_t live();

// The number of the allocated block that starts at `address`, or 0 if none
// does: never allocated, or freed since.
Serial serial(const void *address);

// Whether the block made by allocation `serial` is still allocated.
bool islive(Serial serial);

} // namespace heap
