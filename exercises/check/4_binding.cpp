// A checker's check of exercise 4, compiled against a version of the
// exercise (as the learner has it, for build/exercises): the build names its
// file, and writes out its content, in the header exercise_4_binding.hpp.  The
// exercise is included in a namespace of its own, after the standard headers
// that an exercise may include, so that a helper named alike in two
// exercises is two functions.
#include "4_binding.hpp"
#include "exercise_4_binding.hpp"
#include "exercises.hpp"
#include "standard.hpp"

namespace exercise4 {
#include EXERCISE // NOLINT(bugprone-suspicious-include)
} // namespace exercise4

exercise::Exercise check::bindingexercise()
{
    // The content it was compiled with, as the build wrote it.
    constexpr std::uint64_t compiled = exercise::fingerprint(exercisecontent.data(), exercisecontent.size());
    return {EXERCISE_NAME, bindingcheck<&exercise4::keepmax>, EXERCISE, compiled};
}
