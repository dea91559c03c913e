// The child's side of a check: the process that runs it, started by the
// checker (parent.hpp), on every platform.
#pragma once

#include "shared/check.hpp"
#include "shared/protocol.hpp"

#include <cstddef>

namespace child {

// Runs `check` in this process: arms the heap, catches crashes and every
// way out of the check that the C++ library gives, sends each call the check
// makes and then its verdict, or else how it failed, through `write`, and
// ends the process.  With `replayed`, it replays that call of the check's (0
// for its first) instead, and sends what the call stored (replay.hpp).
inline constexpr std::size_t noreplay = ~std::size_t{0};
[[noreturn]] void run(check::Check check, protocol::Write write, std::size_t replayed = noreplay);

} // namespace child
