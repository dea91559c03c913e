#include "child/heap.hpp"

#include "child/marks.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using blocks::Block;
using blocks::Form;
using marks::keptlog;
using marks::Logged;
using marks::madelog;
using marks::outside;
using marks::pattern;
using marks::patternstretch;

bool filled(const void *address, std::size_t size)
{
    const auto *const bytes = static_cast<const unsigned char *>(address);
    for (std::size_t at = 0; at < size; at += patternstretch.size()) {
        const std::size_t length = std::min(patternstretch.size(), size - at);
        if (std::memcmp(bytes + at, patternstretch.data(), length) != 0) { // NOLINT(*-pointer-arithmetic)
            return false;
        }
    }
    return true;
}

// How many of the blocks in marks::madelog heap::overrun() has looked at.
std::size_t guardslooked = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The block at `address` as far as the heap can still tell.  A freed block
// given back to malloc (one of the check's own, or one past the kept limit)
// tells nothing: malloc may have given its address out again unseen, for a
// block of the heap's own record, say, or where malloc is not watched, to
// the learner's code.
const Block *current(const void *address)
{
    const Block *const block = blocks::find(address);
    return block != nullptr && (block->live || block->kept) ? block : nullptr;
}

} // namespace

std::size_t heap::live()
{
    return blocks::live();
}

heap::Serial heap::latest()
{
    return blocks::latest();
}

heap::Serial heap::serial(const void *address)
{
    const Block *const block = blocks::find(address);
    return block != nullptr && block->live && isnew(block->form) && !block->mine ? block->serial : 0;
}

bool heap::mallocmade(const void *address)
{
    const Block *const block = current(address);
    return (block != nullptr && block->live && block->form == Form::malloc) ||
           (block == nullptr && mallocs::made(address));
}

heap::Record heap::record(const void *address)
{
    const Block *const block = current(address);
    if (block == nullptr) {
        return {};
    }
    return {block->serial, block->size, block->form == Form::single, block->live, block->mine};
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a block's number, and a size in bytes
heap::Since heap::since(Serial since, std::size_t size)
{
    // The log is in the order of the blocks' numbers: the first made after
    // `since` is found by halves, and only those after it are looked at.
    const Logged *const begin = madelog.entries;
    const Logged *const end = begin + madelog.count; // NOLINT(*-pointer-arithmetic)
    const Logged *const first = std::upper_bound(
        begin, end, since, [](Serial serial, const Logged &entry) { return serial < entry.serial; });
    Since found;
    const Own own;
    for (const Logged *entry = first; entry != end; ++entry) { // NOLINT(*-pointer-arithmetic)
        ++found.made;
        const Block *const block = blocks::find(entry->address);
        // A block freed and another made at its address is the later one's.
        if (block != nullptr && block->serial == entry->serial && block->live &&
            block->form == Form::single && block->size == size) {
            found.live.push_back(entry->address);
        }
    }
    return found;
}

heap::Own::Own()
{
    ++blocks::owning();
}

heap::Own::~Own()
{
    --blocks::owning();
}

bool heap::read(Serial serial, void *into, std::size_t size)
{
    const Block *found = nullptr;
    blocks::each([serial, &found](const Block &block) {
        found = block.serial == serial && block.live ? &block : found;
    });
    if (serial == 0 || found == nullptr || size > found->size) {
        return false;
    }
    // (std::copy, as Visual C++'s library deprecates memcpy.)
    const auto *const from = static_cast<const unsigned char *>(found->address);
    std::copy(from, from + size, static_cast<unsigned char *>(into)); // NOLINT(*-pointer-arithmetic)
    return true;
}

bool heap::islive(Serial serial)
{
    bool live = false;
    blocks::each(
        [serial, &live](const Block &block) { live = live || (block.serial == serial && block.live); });
    return serial != 0 && live;
}

bool heap::freed(const void *address)
{
    const Block *const block = current(address);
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

bool heap::wrotefreed(bool lately)
{
    // How many of the kept blocks were looked at when last asked lately.
    static std::size_t looked = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
    const std::size_t from = lately ? looked : 0;
    if (lately) {
        looked = keptlog.count;
    }
    for (std::size_t i = from; i < keptlog.count; ++i) {
        const Logged &entry = keptlog.entries[i]; // NOLINT(*-pointer-arithmetic)
        const Block *const block = blocks::find(entry.address);
        if (block != nullptr && block->serial == entry.serial && block->kept && !block->live &&
            !filled(block->address, block->size)) {
            return true;
        }
    }
    return false;
}

const char *heap::overrun()
{
    for (; guardslooked < madelog.count; ++guardslooked) {
        const Logged &entry = madelog.entries[guardslooked]; // NOLINT(*-pointer-arithmetic)
        const Block *const block = blocks::find(entry.address);
        if (block != nullptr && block->serial == entry.serial && block->live) {
            if (const char *const where = outside(*block)) {
                return where;
            }
        }
    }
    return nullptr;
}
