// The heap's side of the C library on POSIX systems: where glibc lets a
// program replace malloc and free, and calls the replacement from within the
// C library too, they are replaced, so that delete knows what malloc made
// and free refuses what new made.  AddressSanitizer replaces them itself, and
// is left to it: it tells of every block that free is given instead.
#include "child/mallocs.hpp"

#include "child/blocks.hpp"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define RESEAT_HEAP_ASAN 1 // NOLINT(cppcoreguidelines-macro-usage): tested by #if
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESEAT_HEAP_ASAN 1 // NOLINT(cppcoreguidelines-macro-usage): tested by #if
#endif
#endif

bool mallocs::watchesfree()
{
#if defined(RESEAT_HEAP_ASAN) || defined(__GLIBC__)
    // The sanitizer's hook, or the replacement of free below, sees each.
    return true;
#else
    // Elsewhere (macOS, say), free goes to the C library unseen.
    return false;
#endif
}

#ifdef RESEAT_HEAP_ASAN
#include <sanitizer/allocator_interface.h>

bool mallocs::made(const void *address)
{
    // AddressSanitizer's malloc knows its own blocks.
    return __sanitizer_get_ownership(address) != 0;
}

namespace {

// Of every block that AddressSanitizer's malloc makes (no concern here) and
// every block that free is given: one that new made, still allocated or
// kept freed, is being freed behind delete's back.  (Its address, past a
// guard, is not one that malloc gave: the sanitizer would take it badly.)
void onmalloc(const volatile void * /*address*/, std::size_t /*size*/) {}

void onfree(const volatile void *address)
{
    if (!blocks::recording()) {
        return;
    }
    const blocks::Block *const block = blocks::find(const_cast<const void *>(address));
    if (block != nullptr && (block->live || block->kept) && blocks::isnew(block->form)) {
        blocks::fault(failures::Failure::freeofnew);
    }
}

[[maybe_unused]] const int hooked = __sanitizer_install_malloc_and_free_hooks(onmalloc, onfree);

} // namespace

#else

// Without the sanitizer, a block unknown to delete is taken for one that new
// did not make: where malloc is replaced, what it made is known.
bool mallocs::made(const void * /*address*/)
{
    return false;
}

#endif

#if defined(__GLIBC__) && !defined(RESEAT_HEAP_ASAN)
// glibc's own allocation, still there under these names.
extern "C" {
void *__libc_malloc(std::size_t size);                    // NOLINT(bugprone-reserved-identifier)
void *__libc_calloc(std::size_t count, std::size_t size); // NOLINT(bugprone-reserved-identifier)
void *__libc_realloc(void *block, std::size_t size);      // NOLINT(bugprone-reserved-identifier)
void __libc_free(void *block);                            // NOLINT(bugprone-reserved-identifier)
}

// The C library's allocation, for the program and the library alike: once
// the heap is armed, what malloc makes is noted, so that delete knows it,
// and free refuses what new made.  Blocks it knows nothing of (made before
// the check, or by the library's other allocation functions) go back to the
// library as they are.
// NOLINTBEGIN(cppcoreguidelines-no-malloc,readability-inconsistent-declaration-parameter-name)
extern "C" void *malloc(std::size_t size)
{
    void *const address = __libc_malloc(size);
    if (address != nullptr && blocks::recording() && !blocks::record(address, size, blocks::Form::malloc)) {
        __libc_free(address);
        return nullptr;
    }
    return address;
}

extern "C" void *calloc(std::size_t count, std::size_t size)
{
    void *const address = __libc_calloc(count, size);
    if (address != nullptr && blocks::recording() &&
        !blocks::record(address, count * size, blocks::Form::malloc)) {
        __libc_free(address);
        return nullptr;
    }
    return address;
}

extern "C" void free(void *address)
{
    if (address != nullptr && blocks::recording()) {
        blocks::Block *const block = blocks::find(address);
        // What new made, allocated or kept freed, is delete's alone.
        if (block != nullptr && blocks::isnew(block->form) && (block->live || block->kept)) {
            blocks::fault(failures::Failure::freeofnew);
        }
        if (block != nullptr) {
            block->live = false;
        }
    }
    __libc_free(address);
}

extern "C" void *realloc(void *address, std::size_t size)
{
    if (!blocks::recording()) {
        return __libc_realloc(address, size);
    }
    blocks::Block *const block = address != nullptr ? blocks::find(address) : nullptr;
    if (block != nullptr && blocks::isnew(block->form) && (block->live || block->kept)) {
        blocks::fault(failures::Failure::freeofnew);
    }
    void *const moved = __libc_realloc(address, size);
    if (moved == nullptr) {
        return nullptr;
    }
    if (block != nullptr) {
        block->live = false;
    }
    // Should the record not grow, the block is the caller's all the same,
    // only unknown to delete, which then refuses it as foreign.
    static_cast<void>(blocks::record(moved, size, blocks::Form::malloc));
    return moved;
}
// NOLINTEND(cppcoreguidelines-no-malloc,readability-inconsistent-declaration-parameter-name)
#endif
