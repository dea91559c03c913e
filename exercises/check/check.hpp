// What the checker's main and the exercises' checks share.  Each check has a
// source file of its own, named after its exercise, which includes the
// exercise itself: the check sees the learner's declarations, so it can ask
// of a function's type what its parameters accept, and call it only where
// they accept the call, rather than fail to compile.
#pragma once

namespace check {

// An exercise is done, or else the check says what it saw and gives one
// hint, for the mistake that explains what it saw.  Both are string
// literals: the checks need no string of their own making, and compile
// quickly for want of <string>.
struct Verdict {
    bool done = false;
    const char *saw = "";
    const char *hint = "";
};

inline Verdict done()
{
    return {true, "", ""};
}

inline Verdict notdone(const char *saw, const char *hint)
{
    return {false, saw, hint};
}

// The checks, one per exercise, in lesson order.
Verdict swapcheck();
Verdict pointertopointercheck();
Verdict replacecheck();
Verdict bindingcheck();
Verdict uniqueptrcheck();
Verdict pushfrontcheck();
Verdict removefirstcheck();

// Makes `call` in a child process, where a crash cannot end the checker: true
// if the call returned.
bool survives(void (*call)());

// The calls that may crash, made through survives(): pointat with a null
// int **, and peek with a null pointer.
void pointatnull();
void peeknull();

} // namespace check
