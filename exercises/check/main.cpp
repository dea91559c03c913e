// The exercises' checker, build/exercises: checks every exercise as the
// learner has it, in lesson order (checker.hpp says what it writes).  An
// exercise whose file has changed since the checker was built is not
// checked: its verdict would be the old version's.
//
// Each check runs in a child process, with a time limit (parent.hpp), and
// sends what it learns through a pipe of its own (protocol.hpp); the verdict
// is made of that (judge.hpp).  The learner's own output comes back through
// another pipe, to be shown apart from the verdicts.
#include "checker.hpp"
#include "exercises.hpp"

#include <string_view>
#include <vector>

int main(int argc, char *argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const checker::Exercises exercises = check::exercises();
    parent::enter(arguments, checker::checksof(exercises));
    return checker::main(exercises, arguments);
}
