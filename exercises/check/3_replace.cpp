// A checker's check of exercise 3, compiled against a version of the
// exercise (as the learner has it, for build/exercises): the build names its
// file, and writes out its content, in the header exercise_3_replace.hpp.  The
// exercise is included in a namespace of its own, after the standard headers
// that an exercise may include, so that a helper named alike in two
// exercises is two functions.
#include "3_replace.hpp"
#include "exercise_3_replace.hpp"
#include "exercises.hpp"
#include "standard.hpp"

namespace exercise3 {
#include EXERCISE // NOLINT(bugprone-suspicious-include)
} // namespace exercise3

exercise::Exercise check::replaceexercise()
{
    // The content it was compiled with, as the build wrote it.
    constexpr std::uint64_t compiled = exercise::fingerprint(exercisecontent.data(), exercisecontent.size());
    return {EXERCISE_NAME, replacecheck<&exercise3::replace>, EXERCISE, compiled};
}
