// A checker's check of exercise 2, compiled against a version of the
// exercise (as the learner has it, for build/exercises): the build names its
// file, and writes out its content, in the header exercise_2_pointertopointer.hpp.  The
// exercise is included in a namespace of its own, after the standard headers
// that an exercise may include, so that a helper named alike in two
// exercises is two functions.
#include "2_pointertopointer.hpp"
#include "exercise_2_pointertopointer.hpp"
#include "exercises.hpp"
#include "standard.hpp"

namespace exercise2 {
#include EXERCISE // NOLINT(bugprone-suspicious-include)
} // namespace exercise2

exercise::Exercise check::pointertopointerexercise()
{
    // The content it was compiled with, as the build wrote it.
    constexpr std::uint64_t compiled = exercise::fingerprint(exercisecontent.data(), exercisecontent.size());
    return {EXERCISE_NAME, pointertopointercheck<&exercise2::order>, EXERCISE, compiled};
}
