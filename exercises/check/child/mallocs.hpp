// The platform's malloc, as the heap sees it: where the C library lets
// malloc and free be replaced (glibc), mallocs_posix.cpp replaces them, so
// that once the heap is armed delete knows what malloc made and free refuses
// what new made; elsewhere the platform tells what it can.  Written once per
// platform (mallocs_posix.cpp, mallocs_windows.cpp); the build compiles the
// one that fits.
#pragma once

namespace mallocs {

// Whether the platform's malloc made the block at `address`, where it can
// tell: where malloc is replaced, the heap knows that itself.
bool made(const void *address);

// Whether the heap sees every block given to free before the C library does,
// and so can keep from it those that new made: only then may a block of new's
// start past a guard, at an address that malloc did not give, which the C
// library's free would take badly.  Elsewhere free of what new made is
// found when malloc next gives out that block's address, which must
// therefore be malloc's own.
bool watchesfree();

} // namespace mallocs
