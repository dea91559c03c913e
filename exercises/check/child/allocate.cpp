// The replacements of operator new and delete: once the heap is armed, how
// a block is made for the learner's code (guarded, filled, noted) and how
// one is freed (looked at, then kept and filled with the pattern, or given
// back).  What they leave, heap.cpp reads (heap.hpp).
#include "child/heap.hpp"
#include "child/marks.hpp"
#include "child/replay.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

using blocks::Block;
using blocks::Form;
using failures::Failure;
using marks::byteat;
using marks::fencestretch;
using marks::frontguard;
using marks::guarded;
using marks::guardsize;
using marks::keptlog;
using marks::Log;
using marks::Logged;
using marks::madelog;
using marks::outside;
using marks::pattern;

using patterns::unset;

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

// Fills a block with `word`.
template <std::uint64_t word> void fill(void *address, std::size_t size)
{
    auto *const bytes = static_cast<unsigned char *>(address);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = byteat<word>(i); // NOLINT(*-pointer-arithmetic)
    }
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

// NOLINTBEGIN(cppcoreguidelines-no-malloc)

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
        // While a call is replayed, each of the learner's blocks is on a
        // page of its own (replay.hpp).
        base = learners ? replay::page(front + size + guardsize) : nullptr;
        if (base == nullptr) {
            base = std::malloc(learners ? front + size + guardsize : size == 0 ? 1 : size);
        }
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
    replay::made(address, size, form != Form::single);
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
    if (replay::inarena(address)) {
        // A page of a replay's is never given back.
        block->kept = true;
        replay::freeing(address);
        fill<pattern>(address, block->size);
        replay::freed(address);
    } else if (!block->mine && kept + block->size <= keptlimit && logged(keptlog, *block)) {
        kept += block->size;
        block->kept = true;
        fill<pattern>(address, block->size);
    } else {
        const blocks::Busy quiet;
        std::free(frommalloc(address, *block));
    }
}
// NOLINTEND(cppcoreguidelines-no-malloc)

} // namespace

// Here, beside the replacements, and not in heap.cpp: a program that links
// the heap calls this, and so links this file, and the replacements with
// it, from the checker's library.  Otherwise the linker would take the
// library's replacements only where nothing else defines operator new, and
// AddressSanitizer's runtime, linked first, does.
void heap::arm(heap::Fault fault)
{
    blocks::arm(fault);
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
