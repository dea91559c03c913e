// Which blocks the program has allocated and not yet freed.  The checker
// replaces the global operator new and operator delete to keep count, so that
// the checks can tell whether an exercise freed an int, kept it or leaked it,
// and so that a delete that the C library would take badly (twice, of what
// new did not make, or in the other form) is named before it does harm.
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

// Whether a block that started at `address` has been freed, and no block made
// there since.
bool freed(const void *address);

// A delete that cannot be carried out.
enum class Fault {
    doubledelete,  // of a block already freed
    foreigndelete, // of an address that new never returned
    arrayofsingle, // delete[] of what new made
    singleofarray, // delete of what new[] made
};

// Called instead of freeing, and does not return.  The checker defines it.
[[noreturn]] void fault(Fault fault);

} // namespace heap
