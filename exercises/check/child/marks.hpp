// What the heap's two halves share: the replacements of new and delete
// that mark the learner's blocks and note them (allocate.cpp), and the
// heap's answers about them (heap.cpp).  For those two alone.
#pragma once

#include "child/blocks.hpp"
#include "child/mallocs.hpp"
#include "shared/patterns.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace marks {

// What every 8 bytes of a freed block hold (patterns.hpp): the form for
// AddressSanitizer's builds, or the other.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::uint64_t pattern = patterns::freedsanitized;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr std::uint64_t pattern = patterns::freedsanitized;
#else
inline constexpr std::uint64_t pattern = patterns::freed;
#endif
#else
inline constexpr std::uint64_t pattern = patterns::freed;
#endif

// What the guard bytes before and after each of the learner's blocks hold,
// 8 bytes at a time from the guard's start: not a value a program stores by
// chance, nor the pattern of a freed block.
inline constexpr std::uint64_t fence = 0x5AFE5AFEC10D5AFEULL;

// How many guard bytes there are on each side: one element past either end
// of anything an exercise makes (an int, a node of a value and a pointer)
// lands in them.  A multiple of the alignment that operator new must give,
// so that a block past its guard is as aligned as the one malloc gave.
inline constexpr std::size_t guardsize = 32;
static_assert(guardsize % alignof(std::max_align_t) == 0, "a block past its guard is aligned as malloc's");

// The byte of `word` at `offset` in a block filled with it, byte by byte in
// the word's own order, whatever the block's size and alignment.
template <std::uint64_t word> inline unsigned char byteat(std::size_t offset)
{
    return static_cast<unsigned char>(word >> (8 * (offset % 8)));
}

// The first bytes of a block filled with `word`: a block is compared with
// them a stretch at a time, which the C library does much faster than a loop
// over its bytes compiled without optimisation, as the learner's build is.
template <std::uint64_t word> constexpr std::array<unsigned char, 64> stretch()
{
    std::array<unsigned char, 64> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes.at(i) = static_cast<unsigned char>(word >> (8 * (i % 8))); // as byteat() has it
    }
    return bytes;
}
inline constexpr std::array<unsigned char, 64> patternstretch = stretch<pattern>();
inline constexpr std::array<unsigned char, 64> fencestretch = stretch<fence>();
static_assert(guardsize <= fencestretch.size(), "a guard is compared at once");

// How many guard bytes come before each of the learner's blocks: none where
// free is not watched, as the C library's free must then be given the very
// address malloc gave, should the learner's code free a block that new made.
inline std::size_t frontguard()
{
    static const std::size_t size = mallocs::watchesfree() ? guardsize : 0;
    return size;
}

// Whether a block has guards: the learner's do, the check's own not.
inline bool guarded(const blocks::Block &block)
{
    return isnew(block.form) && !block.mine;
}

// Where a guarded block was written outside it, in words, or null.
inline const char *outside(const blocks::Block &block)
{
    const auto *const bytes = static_cast<const unsigned char *>(block.address);
    const unsigned char *const after = bytes + block.size;    // NOLINT(*-pointer-arithmetic)
    const unsigned char *const before = bytes - frontguard(); // NOLINT(*-pointer-arithmetic)
    if (std::memcmp(after, fencestretch.data(), guardsize) != 0) {
        return "past its end";
    }
    if (std::memcmp(before, fencestretch.data(), frontguard()) != 0) {
        return "before its start";
    }
    return nullptr;
}

// The blocks new made for the learner's code, in the order they were made:
// heap::since() looks only at those made after a given one, however many
// the check made before.  Kept in memory from malloc, as the record is.
struct Logged {
    heap::Serial serial;
    const void *address;
};
struct Log {
    Logged *entries = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
};
inline Log madelog; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the heap's own record
// And the freed blocks kept from malloc, which heap::wrotefreed()
// looks at each time a check makes a call: only those, not every block.
inline Log keptlog; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the heap's own record

} // namespace marks
