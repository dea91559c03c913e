// What a replayed call stored, step by step, in the course's notation, and
// its first wrong step: read from the records a replay sent (replay.hpp,
// protocol.hpp), against what done would leave, as the verdict's drawing
// describes it (drawing.hpp).
#pragma once

#include "shared/protocol.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace steps {

// One step of the call: a store, in one line per field it changed
// ("p: A -> B", "N.next: unset -> null"), or a block made or freed ("new:
// N, a node").  `frames` are where it was, as offsets in the program's
// file (empty for none), for the checker to find the learner's line.
struct Step {
    std::vector<std::string> changes;
    std::vector<std::string> frames;
    bool wrong = false;
    std::string why; // for the first wrong step: what it lost or broke
};

// How a replay ended: "returned", "capped", "failed", why it saw nothing
// ("handler", "thread", "large"), or "" where it sent no end.
struct Replay {
    std::vector<Step> steps;
    std::string ended;
    std::optional<std::size_t> firstwrong;
    bool compared = false; // held against what done would leave: the verdict drew it
    std::string then;      // how the call ended, where it did not return: "crashed"
};

// The steps in `sent`, with the first wrong one marked against `drawing`,
// the verdict's description of what done would leave (empty where the
// verdict has none: a call that did not return).  A step is wrong if it
// changes a box that done leaves as it was; if it is the last store into a
// box and leaves it other than done has it; if after it no box holds an
// address that done keeps and nothing stores it again; if it frees a block
// that done keeps, or stores into one freed.
Replay read(const protocol::Sent &sent, std::string_view drawing);

// Where a step was: its line in the learner's file, and the line's text,
// or nothing where no frame of it lies in that file.
struct Where {
    std::size_t line = 0;
    std::string text;
};

// The replay as the verdict shows it, each line at most 80 columns: one
// line a step, with its line of the learner's, the first wrong one marked,
// and with `all` every step, else those up to a few after the first wrong
// one.  `where` has one entry a step.  `more` is what to run to see them
// all.
std::string shown(const Replay &replay, const std::vector<std::optional<Where>> &where, bool all,
                  std::string_view more);

// Why there is no replay, in a sentence, for how it ended; empty where there
// is one.
std::string noreplay(std::string_view ended);

} // namespace steps
