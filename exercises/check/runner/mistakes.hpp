// The mistakes that the course teaches, as the compilers tell them: for
// the error that compiled.cpp found in the learner's file, a sentence in the
// course's words and the section that teaches it.  Kept apart from the
// reading of the output: a new mistake changes only this and mistakes.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace compiled {

// The mistakes that the course knows, each described once.  A new one is
// a new enumerator, a row in the same order in mistakes.cpp, and the words that
// tell it in each compiler's messages.
enum class Mistake : unsigned char {
    addressof,          // &x given to an int *&
    nullvalue,          // nullptr given to an int *&
    constpointer,       // a named int *const given to an int *&
    constreference,     // storing through an int *const &
    constint,           // an int * given to a const int *&
    fromconstint,       // a const int * given to an int *&
    pointertoreference, // int &*
    levels,             // a Node * where a Node ** is wanted, or the other way round
    uniqueptrcopy,      // a std::unique_ptr copied
    deletevalue,        // delete given what is no pointer, such as *ptr
    uniqueptrfromraw,   // a std::unique_ptr made from a raw pointer with =, returned or passed
};

struct Description {
    Mistake mistake;
    const char *sentence;
    const char *section;
};

// Whether `text` starts with `start`.
bool startswith(std::string_view text, std::string_view start);

// The messages as the rows of mistakes.cpp read them: the quotes of every locale as
// ', and types spelt one way, without spaces around * and &: g++ writes
// int* const&, clang++ int *const &.
std::string plain(std::string_view text);

// The mistake that an error's message and notes tell, each line as plain()
// writes it, if the course knows it.
const Description *mistakeof(const std::vector<std::string> &lines);

} // namespace compiled
