// A checker's check of exercise 5, compiled against a version of the
// exercise (as the learner has it, for build/exercises): the build names its
// file, and writes out its content, in the header exercise_5_uniqueptr.hpp.  The
// exercise is included in a namespace of its own, after the standard headers
// that an exercise may include, so that a helper named alike in two
// exercises is two functions.
#include "5_uniqueptr.hpp"
#include "exercise_5_uniqueptr.hpp"
#include "exercises.hpp"
#include "standard.hpp"

namespace exercise5 {
#include EXERCISE // NOLINT(bugprone-suspicious-include)
} // namespace exercise5

exercise::Exercise check::uniqueptrexercise()
{
    // The content it was compiled with, as the build wrote it.
    constexpr std::uint64_t compiled = exercise::fingerprint(exercisecontent.data(), exercisecontent.size());
    return {EXERCISE_NAME, uniqueptrcheck<&exercise5::adopt>, EXERCISE, compiled};
}
