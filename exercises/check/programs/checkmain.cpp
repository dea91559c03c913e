// A program of one exercise's check, such as build/exercises_1_swap, built
// from the exercise's file alone: the checker, build/exercises, starts it to
// run the check in a process of its own, and reads in its file which
// version of the exercise it was compiled with.  It is not for the learner
// to start.  Its main, in the source the build writes for the exercise,
// calls this.
#include "programs/checkmain.hpp"
#include "runner/parent.hpp"

#include <iostream>
#include <string_view>
#include <vector>

int check::programmain(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc); // NOLINT(*-pointer-arithmetic)
    const exercise::Exercise exercise = check::compiled();
    // Asked, it tells what the checker reads in its file.
    if (arguments.size() == 1 && arguments[0] == "--fingerprint") {
        std::cout << stamp.data() << '\n';
        return 0;
    }
    parent::enter(arguments, {exercise.check});
    std::cerr << "this program checks " << exercise.file
              << " when the checker beside it, exercises, starts it: run the checker\n";
    return 2;
}
