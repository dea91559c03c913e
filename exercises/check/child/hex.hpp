// Numbers and bytes in hexadecimal, into fixed buffers: how a replay's
// handlers write what they send, allocating nothing (replay.cpp).  With
// the mark that keeps AddressSanitizer's checks out of code that runs
// inside the learner's faults (arena.hpp).
#pragma once

#include "child/arena.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hex {

// Writes `value` into `into`, which has room for 16 digits; returns how many
// it wrote.
RESEAT_UNCHECKED inline std::size_t number(std::uint64_t value, char *into)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::size_t length = 0;
    do {
        into[length++] = digits[value & 0xFU]; // NOLINT(*-pointer-arithmetic)
        value >>= 4U;
    } while (value != 0);
    std::reverse(into, into + length); // NOLINT(*-pointer-arithmetic)
    return length;
}

// The first `size` bytes at `from`, into `into`, which has room for them.
template <std::size_t room>
RESEAT_UNCHECKED std::string_view bytes(const unsigned char *from, std::size_t size,
                                        std::array<char, room> &into)
{
    constexpr std::string_view digits = "0123456789abcdef";
    for (std::size_t i = 0; i < size && 2 * i + 1 < room; ++i) {
        into.at(2 * i) = digits[from[i] >> 4U];      // NOLINT(*-pointer-arithmetic)
        into.at(2 * i + 1) = digits[from[i] & 0xFU]; // NOLINT(*-pointer-arithmetic)
    }
    return {into.data(), 2 * std::min(size, room / 2)};
}

} // namespace hex
