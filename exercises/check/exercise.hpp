// An exercise as the checker knows it: its file, its check, and which
// version of the file the check was compiled with.
#pragma once

#include "check.hpp"

#include <cstddef>
#include <cstdint>

namespace exercise {

struct Exercise {
    const char *file = "";         // as the learner names it: exercises/1_swap.cpp
    check::Check check = nullptr;  // instantiated on the file below
    const char *source = "";       // the file the check was compiled with, as the build named it
    std::uint64_t fingerprint = 0; // of that file's content, as the check was compiled
};

// A fingerprint of a file's content (64-bit FNV-1a): files that differ have
// different ones but by a chance too small to matter.
constexpr std::uint64_t fingerprint(const unsigned char *bytes, std::size_t size)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (std::size_t i = 0; i < size; ++i) {
        hash =
            (hash ^ bytes[i]) * 0x100000001B3ULL; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    }
    return hash;
}

} // namespace exercise
