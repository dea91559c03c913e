// A checker's check of exercise 7, compiled against a version of the
// exercise (as the learner has it, for build/exercises): the build names its
// file, and writes out its content, in the header exercise_7_removeall.hpp.  The
// exercise is included in a namespace of its own, after the standard headers
// that an exercise may include, so that a helper named alike in two
// exercises is two functions.
#include "7_removeall.hpp"
#include "exercise_7_removeall.hpp"
#include "exercises.hpp"
#include "standard.hpp"

namespace exercise7 {
#include EXERCISE // NOLINT(bugprone-suspicious-include)
} // namespace exercise7

exercise::Exercise check::removeallexercise()
{
    // The content it was compiled with, as the build wrote it.
    constexpr std::uint64_t compiled = exercise::fingerprint(exercisecontent.data(), exercisecontent.size());
    return {EXERCISE_NAME, removeallcheck<exercise7::Node, &exercise7::removeall>, EXERCISE, compiled};
}
