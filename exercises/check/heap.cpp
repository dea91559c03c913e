#include "heap.hpp"

#include <cstdlib>
#include <cstring>
#include <new>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <malloc.h>
#include <windows.h>
#endif

// glibc lets a program replace malloc and free, and calls the replacement
// from within the C library too; its own are still there under other names.
// AddressSanitizer replaces them itself, and is left to it.
#if defined(__SANITIZE_ADDRESS__)
#define RESEAT_HEAP_ASAN 1 // NOLINT(cppcoreguidelines-macro-usage): tested by #if
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESEAT_HEAP_ASAN 1 // NOLINT(cppcoreguidelines-macro-usage): tested by #if
#endif
#endif
#ifdef RESEAT_HEAP_ASAN
#include <sanitizer/allocator_interface.h>
#endif
#if defined(__GLIBC__) && !defined(RESEAT_HEAP_ASAN)
#define RESEAT_HEAP_MALLOC 1 // NOLINT(cppcoreguidelines-macro-usage): tested by #if
extern "C" {
void *__libc_malloc(std::size_t size);                    // NOLINT(bugprone-reserved-identifier)
void *__libc_calloc(std::size_t count, std::size_t size); // NOLINT(bugprone-reserved-identifier)
void *__libc_realloc(void *block, std::size_t size);      // NOLINT(bugprone-reserved-identifier)
void __libc_free(void *block);                            // NOLINT(bugprone-reserved-identifier)
}
#endif

namespace {

// What every 8 bytes of a freed block hold: read from a freed node, its next
// is this.  An address that no block has and no memory of the program is
// at, so that going through it crashes at once: in the upper half of the
// address space, which is the system's; but under AddressSanitizer, whose
// check of an access first reads the address's shadow, one in the lower
// half, where the shadow is there to read.  Aligned as a node is, so that
// the crash is the one thing that happens there.
#ifdef RESEAT_HEAP_ASAN
constexpr std::uint64_t pattern = 0x00007EADDEADDEA8ULL;
#else
constexpr std::uint64_t pattern = 0xFFFFDEADDEADDEA8ULL;
#endif

// What every 8 bytes of a block hold when new has made it, until the program
// stores into it: a node's next left unset is this.
constexpr std::uint64_t unset = 0xFFFFBEEFBEEFBEE8ULL;

enum class Form : unsigned char { single, array, malloc };

// A block made by new, new[] or malloc, and whether it has been freed
// since.  A freed block made by new is remembered, filled with the pattern
// and kept from malloc, so that no new block is made at its address:
// deleting it again is then told from deleting what new never made, or the
// block made there since, and reading or writing it shows.
struct Block {
    const void *address;
    heap::Serial serial;
    std::size_t size;
    Form form;
    bool live;
    bool kept; // freed, filled with the pattern, and kept from malloc
};

// Up to this much freed memory is kept from malloc; the checks free far less.
constexpr std::size_t keptlimit = std::size_t{16} << 20;

// Every block there has been, in a table of its own from the C library's own
// malloc, so that keeping it makes no allocation through new or malloc.  The
// checks make few blocks; the newest are looked at first.
struct Blocks {
    Block *table = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
    std::size_t live = 0; // of those made by new or new[]
    std::size_t kept = 0; // bytes of freed blocks kept from malloc
    heap::Serial made = 0;
};

Blocks blocks; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): new has nowhere else to keep it

Block *find(const void *address)
{
    for (std::size_t i = blocks.count; i > 0; --i) {
        Block &block = blocks.table[i - 1]; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        if (block.address == address) {
            return &block;
        }
    }
    return nullptr;
}

// The C library's own allocation, whether or not malloc is replaced.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void *rawmalloc(std::size_t size)
{
#ifdef RESEAT_HEAP_MALLOC
    return __libc_malloc(size);
#else
    return std::malloc(size);
#endif
}

void *rawrealloc(void *block, std::size_t size)
{
#ifdef RESEAT_HEAP_MALLOC
    return __libc_realloc(block, size);
#else
    return std::realloc(block, size);
#endif
}

void rawfree(void *block)
{
#ifdef RESEAT_HEAP_MALLOC
    __libc_free(block);
#else
    std::free(block);
#endif
}

bool isnew(Form form)
{
    return form != Form::malloc;
}

// Takes note of a block just made at `address`; false if the table cannot grow.
bool record(void *address, std::size_t size, Form form)
{
    // A freed block's entry is taken over by a new block at its address.
    // (Not through find(), lest g++ take the new block's contents for read.)
    Block *block = nullptr;
    for (std::size_t i = 0; i < blocks.count && block == nullptr; ++i) {
        if (blocks.table[i].address == address) { // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
            block = &blocks.table[i];             // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        }
    }
    // The C library made a block where one that new made is still
    // allocated: that one was given back to it behind delete's back, by free.
    if (block != nullptr && block->live && isnew(block->form)) {
        heap::fault(heap::Fault::freeofnew);
    }
    if (block == nullptr) {
        if (blocks.count == blocks.capacity) {
            const std::size_t capacity = blocks.capacity == 0 ? 256 : 2 * blocks.capacity;
            void *const table = rawrealloc(blocks.table, capacity * sizeof(Block));
            if (table == nullptr) {
                return false;
            }
            blocks.table = static_cast<Block *>(table);
            blocks.capacity = capacity;
        }
        block = &blocks.table[blocks.count++]; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    }
    *block = {address, ++blocks.made, size, form, true, false};
    if (isnew(form)) {
        ++blocks.live;
    }
    return true;
}

// The byte of `word` at `offset` in a block filled with it, byte by byte in
// the word's own order, whatever the block's size and alignment.
template <std::uint64_t word> unsigned char byteat(std::size_t offset)
{
    return static_cast<unsigned char>(word >> (8 * (offset % 8)));
}

// Fills a block with `word`.
template <std::uint64_t word> void fill(void *address, std::size_t size)
{
    auto *const bytes = static_cast<unsigned char *>(address);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = byteat<word>(i); // NOLINT(*-pointer-arithmetic)
    }
}

void *allocate(std::size_t size, Form form)
{
    void *const address = rawmalloc(size == 0 ? 1 : size);
    if (address == nullptr) {
        throw std::bad_alloc();
    }
    if (!record(address, size, form)) {
        rawfree(address);
        throw std::bad_alloc();
    }
    // What is read before anything is stored (a node's next left unset) is
    // then an address no block has, and not whatever malloc left there.
    fill<unset>(address, size);
    return address;
}

bool filled(const void *address, std::size_t size)
{
    const auto *const bytes = static_cast<const unsigned char *>(address);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != byteat<pattern>(i)) { // NOLINT(*-pointer-arithmetic)
            return false;
        }
    }
    return true;
}

void release(void *address, Form form)
{
    if (address == nullptr) {
        return;
    }
    Block *const block = find(address);
    if (block == nullptr) {
#ifdef RESEAT_HEAP_ASAN
        // AddressSanitizer's malloc knows its own blocks.
        if (__sanitizer_get_ownership(address) != 0) {
            heap::fault(heap::Fault::deleteofmalloc);
        }
#endif
#ifdef _WIN32
        // malloc is not replaced here, but its heap tells its own blocks.
        const auto crtheap = reinterpret_cast<HANDLE>(_get_heap_handle()); // NOLINT(*-reinterpret-cast)
        if (HeapValidate(crtheap, 0, address) != FALSE) {
            heap::fault(heap::Fault::deleteofmalloc);
        }
#endif
        heap::fault(heap::Fault::foreigndelete);
    }
    if (block->form == Form::malloc) {
        heap::fault(block->live ? heap::Fault::deleteofmalloc : heap::Fault::foreigndelete);
    }
    if (!block->live) {
        heap::fault(heap::Fault::doubledelete);
    }
    if (block->form != form) {
        heap::fault(form == Form::array ? heap::Fault::arrayofsingle : heap::Fault::singleofarray);
    }
    block->live = false;
    --blocks.live;
    if (blocks.kept + block->size <= keptlimit) {
        blocks.kept += block->size;
        block->kept = true;
        fill<pattern>(address, block->size);
    } else {
        rawfree(address);
    }
}
// NOLINTEND(cppcoreguidelines-no-malloc)

} // namespace

std::size_t heap::live()
{
    return blocks.live;
}

heap::Serial heap::serial(const void *address)
{
    const Block *const block = find(address);
    return block != nullptr && block->live && isnew(block->form) ? block->serial : 0;
}

bool heap::islive(Serial serial)
{
    for (std::size_t i = 0; i < blocks.count; ++i) {
        const Block &block = blocks.table[i]; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        if (block.serial == serial) {
            return serial != 0 && block.live;
        }
    }
    return false;
}

bool heap::freed(const void *address)
{
    const Block *const block = find(address);
    return block != nullptr && isnew(block->form) && !block->live;
}

bool heap::frompattern(std::uintptr_t address)
{
    // A member of a node reached through the pattern, or the page around.
    constexpr std::uintptr_t reach = 4096;
    return address - static_cast<std::uintptr_t>(pattern) < reach;
}

bool heap::frompattern(const void *address)
{
    return frompattern(reinterpret_cast<std::uintptr_t>(address)); // NOLINT(*-reinterpret-cast)
}

bool heap::writtenafterfree()
{
    for (std::size_t i = 0; i < blocks.count; ++i) {
        const Block &block = blocks.table[i]; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        if (block.kept && !block.live && !filled(block.address, block.size)) {
            return true;
        }
    }
    return false;
}

// The replacements.  The nothrow forms call these, so every new and delete
// in the program goes through them.
void *operator new(std::size_t size)
{
    return allocate(size, Form::single);
}

void *operator new[](std::size_t size)
{
    return allocate(size, Form::array);
}

void operator delete(void *block) noexcept
{
    release(block, Form::single);
}

void operator delete[](void *block) noexcept
{
    release(block, Form::array);
}

void operator delete(void *block, std::size_t /*size*/) noexcept
{
    release(block, Form::single);
}

void operator delete[](void *block, std::size_t /*size*/) noexcept
{
    release(block, Form::array);
}

#ifdef RESEAT_HEAP_ASAN
namespace {

// AddressSanitizer tells of every block that malloc makes (which is of no
// interest here) and every block that free is given: one that new made and
// that is still allocated is being freed behind delete's back.
void onmalloc(const volatile void * /*address*/, std::size_t /*size*/) {}

void onfree(const volatile void *address)
{
    const Block *const block = find(const_cast<const void *>(address));
    if (block != nullptr && block->live && isnew(block->form)) {
        heap::fault(heap::Fault::freeofnew);
    }
}

[[maybe_unused]] const int hooked = __sanitizer_install_malloc_and_free_hooks(onmalloc, onfree);

} // namespace
#endif

#ifdef RESEAT_HEAP_MALLOC
// The C library's allocation, for the program and the library alike: what
// malloc makes is noted, so that delete knows it, and free refuses what new
// made.  Blocks it knows nothing of (made before the check, or by the
// library's other allocation functions) go back to the library as they are.
// NOLINTBEGIN(cppcoreguidelines-no-malloc,readability-inconsistent-declaration-parameter-name)
extern "C" void *malloc(std::size_t size)
{
    void *const address = __libc_malloc(size);
    if (address != nullptr && !record(address, size, Form::malloc)) {
        __libc_free(address);
        return nullptr;
    }
    return address;
}

extern "C" void *calloc(std::size_t count, std::size_t size)
{
    void *const address = __libc_calloc(count, size);
    if (address != nullptr && !record(address, count * size, Form::malloc)) {
        __libc_free(address);
        return nullptr;
    }
    return address;
}

extern "C" void free(void *address)
{
    if (address == nullptr) {
        return;
    }
    Block *const block = find(address);
    if (block != nullptr && isnew(block->form)) {
        heap::fault(heap::Fault::freeofnew);
    }
    if (block != nullptr) {
        block->live = false;
    }
    __libc_free(address);
}

extern "C" void *realloc(void *address, std::size_t size)
{
    Block *const block = address != nullptr ? find(address) : nullptr;
    if (block != nullptr && isnew(block->form)) {
        heap::fault(heap::Fault::freeofnew);
    }
    void *const moved = __libc_realloc(address, size);
    if (moved == nullptr) {
        return nullptr;
    }
    if (block != nullptr) {
        block->live = false;
    }
    // Should the table not grow, the block is the caller's all the same,
    // only unknown to delete, which then refuses it as foreign.
    static_cast<void>(record(moved, size, Form::malloc));
    return moved;
}
// NOLINTEND(cppcoreguidelines-no-malloc,readability-inconsistent-declaration-parameter-name)
#endif
