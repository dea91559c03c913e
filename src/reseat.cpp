// reseat: shows how a function that receives a pointer variable by
// reference can make the caller's pointer point somewhere else.
//
// The lesson comes first: testfunc, then main's steps, top to bottom.
// Below it, fenced off, are the two mends that keep the program honest
// when the system fails it (output that cannot be written, memory that
// runs out); main touches them in three marked lines.
//
// The messages, "fuct" included, are this program's established output:
// scripts and tests compare it byte for byte, so they stay as they are.

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <new>
#include <system_error>

// =====================================================================
// The lesson
// =====================================================================

// The parameter is a reference to a pointer (read `int *&` right to
// left: a reference to a pointer to int).  Inside this function newptr
// is not a copy of the caller's pointer but another name for the
// caller's variable itself, so assigning to it changes main's newptr:
//
//     main's newptr, and testfunc's newptr: one variable, two names
//     +-------+      +-------+
//     |   o - - - - >| int A |   before `newptr = other;`
//     +---|---+      +-------+
//         |          +-------+
//         +--------->| int B |   after it
//                    +-------+
//
// Lesson 3 asks what a plain `int *` parameter, or an `int **`, would
// do in its place: see lessons/3-copy-or-address.md.
int testfunc(int *&newptr)
{
    // Allocate before writing anything: if memory runs out, none of
    // this function's messages appear.
    int *const other = new int;

    // An int * prints as the address it holds.  (A char * would print
    // as the text it points to, and need a cast to const void *.)
    std::cout << "\n inside fuct newptr is: " << newptr;
    newptr = other;
    std::cout << "\n inside fuct newptr changed to: " << newptr;

    // The int result is part of testfunc's established interface:
    // always 0, and main ignores it.
    return 0;
}

// The mends, defined after the lesson.
void prepareoutputcheck();
int outputcheck();
int outofmemory();

// Neither int is ever deleted: both last until the process ends, on
// purpose.  `try` before the body makes all of it one try block, whose
// handler, after the closing brace, is the out-of-memory mend.
int main()
try {
    prepareoutputcheck(); // mend

    int *newptr = new int;
    std::cout << "\n Before testfunc newptr is: " << newptr;
    std::cout << std::endl;

    testfunc(newptr);

    std::cout << std::endl;
    std::cout << "\n Return from testfunc newptr is: " << newptr;
    std::cout << std::endl;

    const int status = outputcheck(); // mend

    // Wait for the user to enter one integer.  The value and whether
    // the read succeeded do not matter: any outcome ends the program.
    int value = 0;
    std::cin >> value;
    return status;
} catch (const std::bad_alloc &) {
    // The handler of a function-try-block covers the whole body: main's
    // allocation, and testfunc's too, as main calls testfunc inside the
    // block.  newptr was declared inside the block, so the handler
    // cannot name it, and has no need to.
    return outofmemory(); // mend
}

// =====================================================================
// The mends: what the program does when the system fails it.  Not part
// of the lesson; a run on a working system passes through them
// unchanged.
// =====================================================================

// Called before the first write.  The runtime's own start-up may leave
// errno set; clear it so that a failure of standard output is explained
// by its own cause only.
void prepareoutputcheck()
{
    errno = 0;
}

// Called after the report.  The report ends with std::endl, which
// flushes everything written before it, so the whole report has been
// handed to the system and any failed write shows in cout's state.  Say
// so rather than report success; the caller still waits as usual, then
// ends with the status returned here.
int outputcheck()
{
    if (std::cout) {
        return EXIT_SUCCESS;
    }
    const int cause = errno;
    std::cerr << "reseat: cannot write to standard output";
    if (cause != 0) {
        // The standard library's wording of errno, which every
        // toolchain accepts without a deprecation warning.
        std::cerr << ": " << std::generic_category().message(cause);
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}

// Says that memory ran out; main's handler returns what this returns.
int outofmemory()
{
    std::cerr << "reseat: out of memory\n";
    return EXIT_FAILURE;
}
