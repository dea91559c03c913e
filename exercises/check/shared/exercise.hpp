// An exercise as the checker knows it: its file, where its check is, and
// which version of the file the check was compiled with.
#pragma once

#include "shared/check.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace exercise {

struct Exercise {
    const char *file = ""; // as the learner names it: exercises/1_swap.cpp
    // The check, where it is in the checker's own program (as in the tests,
    // which hold many versions), else null ...
    check::Check check = nullptr;
    // ... and the program that holds it, beside the checker, and the build's
    // target that makes it: exercises_1_swap.
    const char *program = "";
    const char *source = "";       // the file the check was compiled with, as the build named it
    std::uint64_t fingerprint = 0; // of that file's content, where the check is in this program
    std::string_view shipped;      // the file as shipped, or empty where the checker does not know it
    // The build's stamp of when it last looked at the file: gone, the build
    // looks at the file again, whatever its time says.
    const char *stamp = "";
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

// How a check program carries the fingerprint of the version of its
// exercise that it was compiled with, for the checker to read in the
// program's file without running it (the learner's code would run with
// it): these words, then the fingerprint in 16 hexadecimal digits.
inline constexpr std::string_view stampwords = "reseat: compiled from the version ";
inline constexpr std::size_t stampsize = stampwords.size() + 16;

constexpr std::array<char, stampsize + 1> stamp(std::uint64_t fingerprint)
{
    std::array<char, stampsize + 1> text{};
    for (std::size_t i = 0; i < stampwords.size(); ++i) {
        text.at(i) = stampwords[i];
    }
    constexpr std::string_view digits = "0123456789abcdef";
    for (std::size_t i = 0; i < 16; ++i) {
        text.at(stampsize - 1 - i) = digits[(fingerprint >> (4 * i)) & 0xFU];
    }
    return text;
}

} // namespace exercise
