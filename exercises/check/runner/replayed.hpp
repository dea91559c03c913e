// The replay of the call a verdict shows: the check started again to replay
// that call alone (replay.hpp), and what it stored shown in the learner's
// own lines, which the toolchain's symbolizer finds from the addresses the
// replay sent.
#pragma once

#include "runner/build.hpp"
#include "shared/exercise.hpp"
#include "shared/judge.hpp"
#include "shared/run.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace replayed {

// What the verdict shows of the replay: the steps, one line each, and why
// there is none, in a sentence, where there is none.  Both empty where the
// verdict is about no call.
struct Shown {
    std::string steps;
    std::string none;
};

// Replays the call that `first`, the run of exercise `exercise`'s check
// number `index` in `program`, ended its verdict on; `outcome` is that
// verdict.  With `all`, every step is shown.  `more` is the command that
// shows them all; `symbolizer` the program that finds lines (empty: none).
Shown replay(const exercise::Exercise &exercise, const std::string &program, std::size_t index,
             const run::Result &first, const judge::Outcome &outcome, bool all, std::string_view more,
             std::string_view symbolizer);

} // namespace replayed
