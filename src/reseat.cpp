// reseat: shows how a function that receives a pointer variable by reference
// can make the caller's pointer point somewhere else.
//
// main allocates an int and prints the address held by its pointer newptr.
// testfunc receives newptr by reference, allocates a second int and stores
// that address into it.  Back in main, newptr holds the new address.  The
// program then waits for one integer on standard input and exits.
//
// The messages, "fuct" included, are this program's established output:
// scripts and tests compare it byte for byte, so they stay as they are.

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <new>
#include <system_error>

// The parameter is a reference to a pointer (read `int *&` right to left:
// a reference to a pointer to int).  Inside this function newptr is not a
// copy of the caller's pointer but another name for the caller's variable
// itself, so assigning to it changes main's newptr:
//
//     main's newptr, and testfunc's newptr: one variable, two names
//     +-------+      +-------+
//     |   o - - - - >| int A |   before `newptr = other;`
//     +---|---+      +-------+
//         +--------->| int B |   after it
//                    +-------+
//
// With a plain `int *` parameter the assignment would change only a local
// copy, and main would never see the new address.
int testfunc(int *&newptr)
{
    // Allocate before writing anything: if memory runs out, none of this
    // function's messages appear.
    int *const other = new int;

    // An int * already prints as the address it holds.  The cast to an
    // untyped pointer says so explicitly; it would matter for a char *, which
    // the stream prints as the text it points to instead.
    std::cout << "\n inside fuct newptr is: " << static_cast<const void *>(newptr);
    newptr = other;
    std::cout << "\n inside fuct newptr changed to: " << static_cast<const void *>(newptr);
    return 0;
}

// The whole body is a function-try-block, so the handler at the end covers
// both allocations while newptr stays in scope until main returns.  Neither
// int is ever deleted: both last until the process ends, on purpose.
int main()
try {
    // The runtime's own start-up may leave errno set; clear it so that a
    // failure of standard output below is explained by its own cause only.
    errno = 0;

    int *newptr = new int;
    std::cout << "\n Before testfunc newptr is: " << static_cast<const void *>(newptr) << std::endl;

    testfunc(newptr);

    std::cout << std::endl << "\n Return from testfunc newptr is: " << static_cast<const void *>(newptr);
    std::cout << std::endl;

    // Every line ended with std::endl, which flushes, so the whole report has
    // been handed to the system and any failed write shows in cout's state.
    // Say so rather than report success, but still wait as usual.
    int status = EXIT_SUCCESS;
    if (!std::cout) {
        const int cause = errno;
        std::cerr << "reseat: cannot write to standard output";
        if (cause != 0) {
            // The standard library's wording of errno, which every
            // toolchain accepts without a deprecation warning.
            std::cerr << ": " << std::generic_category().message(cause);
        }
        std::cerr << '\n';
        status = EXIT_FAILURE;
    }

    // Wait for the user to enter one integer.  The value and whether the
    // read succeeded do not matter: any outcome ends the program.
    int value = 0;
    std::cin >> value;
    return status;
} catch (const std::bad_alloc &) {
    std::cerr << "reseat: out of memory\n";
    return EXIT_FAILURE;
}
