// The child's side of a check: the process that runs it, started by the
// checker (parent.hpp), on every platform.
#pragma once

#include "shared/check.hpp"
#include "shared/protocol.hpp"

namespace child {

// Runs `check` in this process: arms the heap, catches crashes and every
// way out of the check that the C++ library gives, sends each call the check
// makes and then its verdict, or else how it failed, through `write`, and
// ends the process.
[[noreturn]] void run(check::Check check, protocol::Write write);

} // namespace child
