// Exercise 1, solved, but starting a process each time that sleeps on,
// holding what the check's child holds.
#include <unistd.h>

void swappointers(int *&first, int *&second)
{
    if (fork() == 0) {
        sleep(20);
        _exit(0);
    }
    int *const held = first;
    first = second;
    second = held;
}
