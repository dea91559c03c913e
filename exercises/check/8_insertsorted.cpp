// A checker's check of exercise 8, compiled against a version of the
// exercise (as the learner has it, for build/exercises): the build names its
// file, and writes out its content, in the header exercise_8_insertsorted.hpp.  The
// exercise is included in a namespace of its own, after the standard headers
// that an exercise may include, so that a helper named alike in two
// exercises is two functions.
#include "8_insertsorted.hpp"
#include "exercise_8_insertsorted.hpp"
#include "exercises.hpp"
#include "standard.hpp"

namespace exercise8 {
#include EXERCISE // NOLINT(bugprone-suspicious-include)
} // namespace exercise8

exercise::Exercise check::insertsortedexercise()
{
    // The content it was compiled with, as the build wrote it.
    constexpr std::uint64_t compiled = exercise::fingerprint(exercisecontent.data(), exercisecontent.size());
    return {EXERCISE_NAME, insertsortedcheck<exercise8::Node, &exercise8::insertsorted>, EXERCISE, compiled};
}
