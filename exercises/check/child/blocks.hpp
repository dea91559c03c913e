// The heap's own record of the blocks a check has made, for heap.cpp and the
// platform's replacements of malloc and free (mallocs_posix.cpp).  Kept in
// memory from malloc, made while the heap is busy (Busy, below), so that the
// record does not record itself.
#pragma once

#include "child/numbers.hpp"
#include "shared/failures.hpp"

#include <cstddef>

namespace blocks {

enum class Form : unsigned char { single, array, malloc };

// A block made by new, new[] or malloc, and whether it has been freed
// since.  A freed block made by new is remembered, filled with the pattern
// and kept from malloc, so that no new block is made at its address:
// deleting it again is then told from deleting what new never made, or the
// block made there since, and reading or writing it shows.
struct Block {
    const void *address = nullptr;
    heap::Serial serial = 0;
    std::size_t size = 0;
    Form form = Form::single;
    bool live = false;
    bool kept = false; // freed, filled with the pattern, and kept from malloc
    bool mine = false; // made for the check itself, while a heap::Own lived
};

inline bool isnew(Form form)
{
    return form != Form::malloc;
}

// Whether the heap is armed: until then nothing is recorded.
bool armed();
void arm(heap::Fault fault);

// Reports a delete or free that cannot be carried out, with any words that
// tell more; does not return.
[[noreturn]] void fault(failures::Failure failure, const char *detail = "");

// The block that starts at `address`, allocated or freed, or null.
Block *find(const void *address);

// The number given to the last block recorded.
heap::Serial latest();

// Takes note of a block just made at `address`; false if the record cannot
// grow.
bool record(void *address, std::size_t size, Form form);

// Every block recorded, in no particular order: `visit` is called with each.
template <typename Visit> void each(Visit visit);

// The count of blocks made by new or new[] and not yet freed, the check's
// own aside.
std::size_t &live();

// How many heap::Own live now: while any does, new makes the check's own blocks.
int &owning();

// While one lives, the heap is busy with its own allocation: the platform's
// replacements of malloc and free record nothing, and pass every call to the
// C library as it is.
class Busy {
public:
    Busy();
    ~Busy();
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
    Busy(Busy &&) = delete;
    Busy &operator=(Busy &&) = delete;
};
// Whether the platform's replacements record what they see: armed, and not busy.
bool recording();

// The table itself, for each().
struct Table {
    Block *slots = nullptr;
    std::size_t capacity = 0; // a power of two, or 0
    std::size_t count = 0;
};
const Table &table();

template <typename Visit> void each(Visit visit)
{
    const Table &all = table();
    for (std::size_t i = 0; i < all.capacity; ++i) {
        Block &block = all.slots[i]; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        if (block.address != nullptr) {
            visit(block);
        }
    }
}

} // namespace blocks
