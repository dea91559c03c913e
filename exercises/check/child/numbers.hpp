// What the heap's parts share below its interface (heap.hpp): a block's
// number, and what is called of a delete that cannot be carried out.  The
// heap's record (blocks.hpp) reads these, and heap.hpp gives them to the
// checks.
#pragma once

#include "shared/failures.hpp"

namespace heap {

// Called instead of carrying out a delete or free that cannot be carried
// out, with the failure it is and any words that tell more ("" if none); it
// must not return.
using Fault = void (*)(failures::Failure failure, const char *detail);

// Allocations are numbered in order, from 1.  Two blocks made one after the
// other at the same address, the first freed in between, have different
// numbers.
using Serial = unsigned long;

} // namespace heap
