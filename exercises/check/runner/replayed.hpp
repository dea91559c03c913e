// The replay of the call a verdict shows: the check started again to replay
// that call alone (replay.hpp), and what it stored shown in the learner's
// own lines, which the toolchain's symbolizer finds from the addresses the
// replay sent.
#pragma once

#include "runner/parent.hpp"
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

// How the steps are to be shown: all of them, or the first few and the
// command that shows them all; and the program that finds a step's line
// (empty: none).
struct Asked {
    bool all = false;
    std::string more;
    std::string symbolizer;
};

// Replays the call that `first`, the run of exercise `exercise`'s check
// `check`, ended its verdict on; `outcome` is that verdict.
Shown replay(const exercise::Exercise &exercise, const parent::Check &check, const run::Result &first,
             const judge::Outcome &outcome, const Asked &asked);

} // namespace replayed
