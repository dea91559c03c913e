#include "child/blocks.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

// The state of the heap's record.  Kept in globals, as new has nowhere
// else to keep it.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
heap::Fault reportfault = nullptr;
// Volatile, as the compiler takes malloc for the C library's, which reads none
// of the program's variables, and would drop a store to it before a call.
volatile bool isbusy = false;
blocks::Table blocktable;
std::size_t livecount = 0;
int owners = 0;
heap::Serial made = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Where a block's address starts its search in the table: the table is a
// hash table, each block in the first free slot from there on, so that
// finding one takes a look or two however many blocks a check makes.
std::size_t slotof(const void *address, std::size_t capacity)
{
    // Blocks are aligned to 16 bytes: the low bits tell nothing apart.
    const auto bits = reinterpret_cast<std::uintptr_t>(address) >> 4U; // NOLINT(*-reinterpret-cast)
    return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ULL) & (capacity - 1);
}

blocks::Block *lookup(const blocks::Table &table, const void *address)
{
    if (table.capacity == 0) {
        return nullptr;
    }
    for (std::size_t i = slotof(address, table.capacity);; i = (i + 1) & (table.capacity - 1)) {
        blocks::Block &block = table.slots[i]; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        if (block.address == address || block.address == nullptr) {
            return &block;
        }
    }
}

// Doubles the table, moving every block to its slot in the larger one.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
bool grow()
{
    const blocks::Busy quiet;
    blocks::Table larger;
    larger.capacity = blocktable.capacity == 0 ? 1024 : 2 * blocktable.capacity;
    larger.slots = static_cast<blocks::Block *>(std::calloc(larger.capacity, sizeof(blocks::Block)));
    if (larger.slots == nullptr) {
        return false;
    }
    blocks::each([&larger](const blocks::Block &block) {
        *lookup(larger, block.address) = block;
        ++larger.count;
    });
    std::free(blocktable.slots);
    blocktable = larger;
    return true;
}
// NOLINTEND(cppcoreguidelines-no-malloc)

} // namespace

blocks::Busy::Busy()
{
    isbusy = true;
}

blocks::Busy::~Busy()
{
    isbusy = false;
}

bool blocks::recording()
{
    return reportfault != nullptr && !isbusy;
}

bool blocks::armed()
{
    return reportfault != nullptr;
}

void blocks::arm(heap::Fault fault)
{
    reportfault = fault;
}

void blocks::fault(failures::Failure failure, const char *detail)
{
    reportfault(failure, detail);
    std::abort(); // a fault must not return
}

const blocks::Table &blocks::table()
{
    return blocktable;
}

std::size_t &blocks::live()
{
    return livecount;
}

int &blocks::owning()
{
    return owners;
}

blocks::Block *blocks::find(const void *address)
{
    Block *const block = lookup(blocktable, address);
    return block != nullptr && block->address != nullptr ? block : nullptr;
}

heap::Serial blocks::latest()
{
    return made;
}

bool blocks::record(void *address, std::size_t size, Form form)
{
    // Half full at most, so that a search ends soon, at a free slot.
    if (2 * (blocktable.count + 1) > blocktable.capacity && !grow()) {
        return false;
    }
    // A freed block's entry is taken over by a new block at its address.
    Block *const block = lookup(blocktable, address);
    if (block->address == nullptr) {
        ++blocktable.count;
    } else if (block->live && isnew(block->form)) {
        // The C library made a block where one that new made is still
        // allocated: that one was given back to it behind delete's back, by free.
        fault(failures::Failure::freeofnew);
    }
    *block = {address, ++made, size, form, true, false, owners > 0};
    if (isnew(form) && !block->mine) {
        ++livecount;
    }
    return true;
}
