// A program of one exercise's check, such as build/exercises_1_swap, built
// from the exercise's file alone: the checker, build/exercises, starts it to
// run the check in a process of its own, or asks it which version of the
// file it was compiled with.  It is not for the learner to start.  Its
// main, in the source the build writes for the exercise, calls this.
#include "checkmain.hpp"
#include "parent.hpp"

#include <iomanip>
#include <iostream>
#include <string_view>
#include <vector>

int check::programmain(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc); // NOLINT(*-pointer-arithmetic)
    const exercise::Exercise exercise = check::compiled();
    if (arguments.size() == 1 && arguments[0] == "--fingerprint") {
        std::cout << std::hex << std::setw(16) << std::setfill('0') << exercise.fingerprint << '\n';
        return 0;
    }
    parent::enter(arguments, {exercise.check});
    std::cerr << "this program checks " << exercise.file
              << " when build/exercises starts it: run build/exercises\n";
    return 2;
}
