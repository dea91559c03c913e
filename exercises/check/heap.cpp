#include "heap.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

struct Block {
    const void *address = nullptr;
    heap::Serial serial = 0; // 0: a free entry
};

// Room to name more blocks than a check ever has allocated at once; a block
// made while every entry is taken is counted, but not named.
struct Blocks {
    std::array<Block, 1024> named{};
    std::size_t live = 0;
    heap::Serial made = 0;
};

Blocks &blocks()
{
    static Blocks all;
    return all;
}

void remember(void *address)
{
    Blocks &all = blocks();
    ++all.live;
    ++all.made;
    for (Block &block : all.named) {
        if (block.serial == 0) {
            block = {address, all.made};
            return;
        }
    }
}

void forget(void *address)
{
    Blocks &all = blocks();
    --all.live;
    for (Block &block : all.named) {
        if (block.serial != 0 && block.address == address) {
            block = {};
            return;
        }
    }
}

} // namespace

std::size_t heap::live()
{
    return blocks().live;
}

heap::Serial heap::serial(const void *address)
{
    for (const Block &block : blocks().named) {
        if (block.serial != 0 && block.address == address) {
            return block.serial;
        }
    }
    return 0;
}

bool heap::islive(Serial serial)
{
    const auto &named = blocks().named;
    return serial != 0 && std::any_of(named.begin(), named.end(),
                                      [serial](const Block &block) { return block.serial == serial; });
}

// The replacements.  The array forms and the nothrow forms call these, so
// every new and delete in the program goes through them.  A replacement can
// only get its memory from malloc.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void *operator new(std::size_t size)
{
    void *const block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    remember(block);
    return block;
}

void operator delete(void *block) noexcept
{
    if (block != nullptr) {
        forget(block);
        std::free(block);
    }
}

void operator delete(void *block, std::size_t /*size*/) noexcept
{
    operator delete(block);
}
// NOLINTEND(cppcoreguidelines-no-malloc)
