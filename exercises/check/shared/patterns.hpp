// What the child's heap fills the learner's blocks with (child/marks.hpp,
// child/allocate.cpp), which a replay's steps name when they read them back
// (steps.hpp): known on both sides, so defined once, here.
#pragma once

#include <cstdint>

namespace patterns {

// What every 8 bytes of a block hold when new has made it, until the
// program stores into it: a node's next left unset is this.
inline constexpr std::uint64_t unset = 0xFFFFBEEFBEEFBEE8ULL;

// What every 8 bytes of a freed block hold: read from a freed node, its next
// is this.  An address that no block has and no memory of the program is
// at, so that going through it crashes at once: in the upper half of the
// address space, which is the system's; but under AddressSanitizer, whose
// check of an access first reads the address's shadow, one in the lower
// half, where the shadow is there to read (marks.hpp picks the one in use).
// Aligned as a node is, so that the crash is the one thing that happens
// there.
inline constexpr std::uint64_t freed = 0xFFFFDEADDEADDEA8ULL;
inline constexpr std::uint64_t freedsanitized = 0x00007EADDEADDEA8ULL;

} // namespace patterns
