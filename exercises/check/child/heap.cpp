#include "child/heap.hpp"

#include "child/blocks.hpp"
#include "child/mallocs.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

using blocks::Block;
using blocks::Form;
using failures::Failure;

// What every 8 bytes of a freed block hold: read from a freed node, its next
// is this.  An address that no block has and no memory of the program is
// at, so that going through it crashes at once: in the upper half of the
// address space, which is the system's; but under AddressSanitizer, whose
// check of an access first reads the address's shadow, one in the lower
// half, where the shadow is there to read.  Aligned as a node is, so that
// the crash is the one thing that happens there.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t pattern = 0x00007EADDEADDEA8ULL;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::uint64_t pattern = 0x00007EADDEADDEA8ULL;
#else
constexpr std::uint64_t pattern = 0xFFFFDEADDEADDEA8ULL;
#endif
#else
constexpr std::uint64_t pattern = 0xFFFFDEADDEADDEA8ULL;
#endif

// What every 8 bytes of a block hold when new has made it, until the program
// stores into it: a node's next left unset is this.
constexpr std::uint64_t unset = 0xFFFFBEEFBEEFBEE8ULL;

// What the guard bytes before and after each of the learner's blocks hold,
// 8 bytes at a time from the guard's start: not a value a program stores by
// chance, nor the pattern of a freed block.
constexpr std::uint64_t fence = 0x5AFE5AFEC10D5AFEULL;

// How many guard bytes there are on each side: one element past either end
// of anything an exercise makes (an int, a node of a value and a pointer)
// lands in them.  A multiple of the alignment that operator new must give,
// so that a block past its guard is as aligned as the one malloc gave.
constexpr std::size_t guardsize = 32;
static_assert(guardsize % alignof(std::max_align_t) == 0, "a block past its guard is aligned as malloc's");

// The largest block new makes for the learner's code.  The exercises make
// ints and nodes, and even a scratch array of a few thousand ints is some
// kilobytes: thousands of times that, no reasonable attempt meets it.  Yet
// a block this large is made and filled with `unset` in a tenth of a second
// or so at -O0, well within the time limit, and fits under any limit of
// memory a check's child is given; so a size gone wrong (a count below zero,
// taken as a huge one) shows at once as memory that ran out, and not as a
// loop that never ends, nor as a sanitizer's report of its own.
// failures.hpp's hint of running out of memory names it.
constexpr std::size_t largest = std::size_t{64} << 20;

// Up to this much freed memory is kept from malloc; the checks free far less.
constexpr std::size_t keptlimit = std::size_t{16} << 20;
std::size_t kept = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): bytes kept so far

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
constexpr std::array<unsigned char, 64> patternstretch = stretch<pattern>();
constexpr std::array<unsigned char, 64> fencestretch = stretch<fence>();
static_assert(guardsize <= fencestretch.size(), "a guard is compared at once");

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

// How many guard bytes come before each of the learner's blocks: none where
// free is not watched, as the C library's free must then be given the very
// address malloc gave, should the learner's code free a block that new made.
std::size_t frontguard()
{
    static const std::size_t size = mallocs::watchesfree() ? guardsize : 0;
    return size;
}

// Whether a block has guards: the learner's do, the check's own not.
bool guarded(const Block &block)
{
    return isnew(block.form) && !block.mine;
}

// The address that malloc gave for `block`, of new's, at `address`.
void *frommalloc(void *address, const Block &block)
{
    const std::size_t front = guarded(block) ? frontguard() : 0;
    return static_cast<unsigned char *>(address) - front; // NOLINT(*-pointer-arithmetic)
}

// Guards a block of `size` bytes at `address`.
void setguards(void *address, std::size_t size)
{
    auto *const bytes = static_cast<unsigned char *>(address);
    std::copy_n(fencestretch.data(), guardsize, bytes + size);            // NOLINT(*-pointer-arithmetic)
    std::copy_n(fencestretch.data(), frontguard(), bytes - frontguard()); // NOLINT(*-pointer-arithmetic)
}

// Where a guarded block was written outside it, in words, or null.
const char *outside(const Block &block)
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

// NOLINTBEGIN(cppcoreguidelines-no-malloc)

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
Log madelog; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the heap's own record
// How many of them heap::overrun() has looked at.
std::size_t guardslooked = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
// And the freed blocks kept from malloc, which heap::wrotefreed()
// looks at each time a check makes a call: only those, not every block.
Log keptlog; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the heap's own record

bool logged(Log &log, const Block &block)
{
    if (log.count == log.capacity) {
        const blocks::Busy quiet;
        const std::size_t capacity = log.capacity == 0 ? 1024 : 2 * log.capacity;
        auto *const larger = static_cast<Logged *>(std::realloc(log.entries, capacity * sizeof(Logged)));
        if (larger == nullptr) {
            return false;
        }
        log.entries = larger;
        log.capacity = capacity;
    }
    log.entries[log.count++] = {block.serial, block.address}; // NOLINT(*-pointer-arithmetic)
    return true;
}

void *allocate(std::size_t size, Form form)
{
    if (!blocks::armed()) {
        void *const address = std::malloc(size == 0 ? 1 : size);
        if (address == nullptr) {
            throw std::bad_alloc();
        }
        return address;
    }
    const bool learners = blocks::owning() == 0;
    if (learners && size > largest) {
        throw std::bad_alloc();
    }
    const std::size_t front = learners ? frontguard() : 0;
    void *base = nullptr;
    {
        const blocks::Busy quiet;
        base = std::malloc(learners ? front + size + guardsize : size == 0 ? 1 : size);
    }
    if (base == nullptr) {
        throw std::bad_alloc();
    }
    void *const address = static_cast<unsigned char *>(base) + front; // NOLINT(*-pointer-arithmetic)
    if (!blocks::record(address, size, form)) {
        std::free(base);
        throw std::bad_alloc();
    }
    if (learners && !logged(madelog, *blocks::find(address))) {
        throw std::bad_alloc();
    }
    // What is read before anything is stored (a node's next left unset) is
    // then an address no block has, and not whatever malloc left there.
    fill<unset>(address, size);
    if (learners) {
        setguards(address, size);
    }
    return address;
}

void release(void *address, Form form)
{
    if (address == nullptr) {
        return;
    }
    if (!blocks::armed()) {
        std::free(address);
        return;
    }
    Block *const block = blocks::find(address);
    if (block == nullptr) {
        blocks::fault(mallocs::made(address) ? Failure::deleteofmalloc : Failure::foreigndelete);
    }
    if (block->form == Form::malloc) {
        blocks::fault(block->live ? Failure::deleteofmalloc : Failure::foreigndelete);
    }
    if (!block->live) {
        blocks::fault(Failure::doubledelete);
    }
    if (block->form != form) {
        blocks::fault(form == Form::array ? Failure::arrayofsingle : Failure::singleofarray);
    }
    if (const char *const where = guarded(*block) ? outside(*block) : nullptr) {
        blocks::fault(Failure::overrun, where);
    }
    block->live = false;
    // The check's own blocks are not counted, nor kept: nothing of the
    // learner's can hold their addresses.
    if (!block->mine) {
        --blocks::live();
    }
    if (!block->mine && kept + block->size <= keptlimit && logged(keptlog, *block)) {
        kept += block->size;
        block->kept = true;
        fill<pattern>(address, block->size);
    } else {
        const blocks::Busy quiet;
        std::free(frommalloc(address, *block));
    }
}
// NOLINTEND(cppcoreguidelines-no-malloc)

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

void heap::arm(Fault fault)
{
    blocks::arm(fault);
}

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
