// What the compiler said of an exercise that does not compile, in the
// course's words.  Of everything the build printed (g++'s, clang++'s or
// Visual C++'s errors, among the build tool's own lines), the first error
// that lies in the learner's file: where it lies, as the learner names the
// file, the compiler's own message, and where the mistake is one that the
// course knows, a sentence in plain words and the lesson that teaches it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace compiled {

struct Error {
    std::string where;    // "exercises/5_uniqueptr.cpp:14": the file as the learner names it, and the line
    std::string message;  // the compiler's own, one line, without "error:" and without the position
    std::string sentence; // the course's words for the mistake, or empty where the course knows none
    std::string section;  // where the course teaches it: lessons/5-binding.md, "What binds to an int *&"
};

// The first error in `output` that lies in the exercise's file: at a line
// of it, or, for an error in a header (a template instantiated there, say),
// at the line of the file that led to it.  The file is named as the build
// named it, `buildpath` (on Windows the compiler may print it with the other
// separator, or in other case), or as the learner does, `learnername`
// (exercises/5_uniqueptr.cpp).  None if no error lies in that file.
std::optional<Error> firsterror(std::string_view output, std::string_view buildpath,
                                std::string_view learnername);

} // namespace compiled
