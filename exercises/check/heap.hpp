// Which blocks the program has allocated and not yet freed.  The checker
// replaces the global operator new and operator delete to keep count, so that
// the checks can tell whether an exercise freed an int, kept it or leaked it,
// and so that a delete that the C library would take badly (twice, of what
// new did not make, or in the other form) is named before it does harm.
//
// A freed block is kept from reuse and filled with a pattern: a pointer read
// from it afterwards holds an address that no block has, which the checks
// and the crash handler know again ("read the node after deleting it"), and
// a write into it shows when the check ends ("wrote into a block after
// deleting it").  Where the C library allows (glibc), malloc and free are
// replaced too, so that free of what new made and delete of what malloc made
// are named; elsewhere they are found as best the platform lets.
#pragma once

#include <cstddef>
#include <cstdint>

namespace heap {

// Allocations are numbered in order, from 1.  Two blocks made one after the
// other at the same address, the first freed in between, have different
// numbers.
using Serial = unsigned long;

// How many blocks made by new are allocated and not yet freed.
std::size_t live();

// The number of the allocated block that starts at `address`, or 0 if none
// does: never allocated, or freed since.
Serial serial(const void *address);

// Whether the block made by allocation `serial` is still allocated.
bool islive(Serial serial);

// Whether a block that started at `address` has been freed, and no block made
// there since.
bool freed(const void *address);

// Whether `address` lies in or just after the pattern of a freed block read
// as an address: a pointer read from a freed block, or a member reached
// through one.
bool frompattern(std::uintptr_t address);
bool frompattern(const void *address);

// Whether a block freed since the check began has been written to since: its
// pattern is broken.
bool writtenafterfree();

// A delete or free that cannot be carried out.
enum class Fault {
    doubledelete,  // of a block already freed
    foreigndelete, // of an address that new never returned
    arrayofsingle, // delete[] of what new made
    singleofarray, // delete of what new[] made
    freeofnew,     // free of what new or new[] made
    deleteofmalloc // delete or delete[] of what malloc made
};

// Called instead of freeing, and does not return.  The checker defines it.
[[noreturn]] void fault(Fault fault);

} // namespace heap
