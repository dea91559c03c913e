#include "heap.hpp"

#include <cstdlib>
#include <new>

namespace {

enum class Form : unsigned char { single, array };

// A block made by new or new[], and whether it has been freed since.  A
// freed block is remembered, and kept from malloc so that no new block is
// made at its address: deleting it again is then told from deleting what new
// never made, or the block made there since.
struct Block {
    const void *address;
    heap::Serial serial;
    std::size_t size;
    Form form;
    bool live;
};

// Up to this much freed memory is kept from malloc; the checks free far less.
constexpr std::size_t keptlimit = std::size_t{16} << 20;

// Every block there has been, in a table of its own from malloc, so that
// keeping it makes no allocation through new.  The checks make few blocks;
// the newest are looked at first.
struct Blocks {
    Block *table = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
    std::size_t live = 0;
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

// A replacement can only get its memory from malloc.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void *allocate(std::size_t size, Form form)
{
    void *const address = std::malloc(size == 0 ? 1 : size);
    if (address == nullptr) {
        throw std::bad_alloc();
    }
    // A freed block's entry is taken over by a new block at its address.
    // (Not through find(), lest g++ take the new block's contents for read.)
    Block *block = nullptr;
    for (std::size_t i = 0; i < blocks.count && block == nullptr; ++i) {
        if (blocks.table[i].address == address) { // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
            block = &blocks.table[i];             // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        }
    }
    if (block == nullptr) {
        if (blocks.count == blocks.capacity) {
            const std::size_t capacity = blocks.capacity == 0 ? 256 : 2 * blocks.capacity;
            void *const table = std::realloc(blocks.table, capacity * sizeof(Block));
            if (table == nullptr) {
                std::free(address);
                throw std::bad_alloc();
            }
            blocks.table = static_cast<Block *>(table);
            blocks.capacity = capacity;
        }
        block = &blocks.table[blocks.count++]; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    }
    *block = {address, ++blocks.made, size, form, true};
    ++blocks.live;
    return address;
}

void release(void *address, Form form)
{
    if (address == nullptr) {
        return;
    }
    Block *const block = find(address);
    if (block == nullptr) {
        heap::fault(heap::Fault::foreigndelete);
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
    } else {
        std::free(address);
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
    return block != nullptr && block->live ? block->serial : 0;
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
    return block != nullptr && !block->live;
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
