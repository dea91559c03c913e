// A checker's check of exercise 6, compiled against a version of the
// exercise (as the learner has it, for build/exercises): the build names its
// file, and writes out its content, in the header exercise_6_pushback.hpp.  The
// exercise is included in a namespace of its own, after the standard headers
// that an exercise may include, so that a helper named alike in two
// exercises is two functions.
#include "6_pushback.hpp"
#include "exercise_6_pushback.hpp"
#include "exercises.hpp"
#include "standard.hpp"

namespace exercise6 {
#include EXERCISE // NOLINT(bugprone-suspicious-include)
} // namespace exercise6

exercise::Exercise check::pushbackexercise()
{
    // The content it was compiled with, as the build wrote it.
    constexpr std::uint64_t compiled = exercise::fingerprint(exercisecontent.data(), exercisecontent.size());
    return {EXERCISE_NAME, pushbackcheck<exercise6::Node, &exercise6::pushback>, EXERCISE, compiled};
}
