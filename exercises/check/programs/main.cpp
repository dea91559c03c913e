// The exercises' checker, build/exercises: checks every exercise as the
// learner has it, in lesson order (checker.hpp says what it writes).  It
// holds no exercise: each exercise's check is a program of its own beside
// it, which it builds again where the exercise has changed since, and starts.
//
// Each check runs in a process of its own, with a time limit (parent.hpp),
// and sends what it learns through a pipe of its own (protocol.hpp); the
// verdict is made of that (judge.hpp).  The learner's own output comes back
// through another pipe, to be shown apart from the verdicts.
#include "exercises.hpp"
#include "runner/checker.hpp"

#include <string_view>
#include <vector>

int main(int argc, char *argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return checker::main(check::exercises(), arguments,
                         checker::Build{RESEAT_CMAKE_COMMAND, RESEAT_BUILD_DIR, RESEAT_CONFIG,
                                        RESEAT_GENERATOR, RESEAT_SYMBOLIZER},
                         argc > 0 ? *argv : "exercises");
}
