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

} // namespace mallocs
