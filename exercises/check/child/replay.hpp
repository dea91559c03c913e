// The replay of one call: what the learner's code stored into the caller's
// boxes, one store at a time, in order, and from which instruction.
//
// A check's cases all run as usual first; the checker then starts the check
// again to replay the one call its verdict shows (child.hpp), and nothing
// else of that run counts: its verdict is not read.  While that call is
// replayed, each box the check makes for it (box(), below) and each block
// that new makes for the learner's code is given a page of its own in an
// arena, and around the call those pages may be read but not written.  A
// store into one then faults; the handler notes which box, what it held and
// where the store was, lets the page be written and has the processor stop
// again after that one instruction, when the handler reads what the box now
// holds and closes the page again.  So every store is seen, whether the
// learner's code makes it or a function of the standard library it calls
// (std::swap), and the checker finds the learner's line from the addresses
// of the calls on the stack (replayed.hpp).
//
// Where the platform cannot stop after one instruction, there is no replay,
// and the checker says why.  The replay only reads and records: a check's
// verdict never depends on it.
#pragma once

#include "shared/protocol.hpp"

#include <cstddef>
#include <new>
#include <type_traits>

namespace replay {

// What a box holds, for the checker to write what is stored into it.
enum class Kind : unsigned char { integer, pointer, block };

// From now on, call number `call` of the check (0 for the first it makes)
// is to be replayed, and what is seen goes through `write`.
void target(std::size_t call, protocol::Write write);

// Told of each call the check makes, just before it: the one to replay
// turns the replay on.
void announced();

// Whether this call is replayed.
bool on();

// The number of the call the verdict shows, should it be replayed: the one
// chosen (below), else the last whose boxes the check made with box() and
// watched, replayed or not; ~0 for none.
std::size_t watched();

// The number of the call just announced; and, for a check that makes several
// calls before it judges any, which of them its verdict shows.
std::size_t current();
void choose(std::size_t call);

// A page of its own for a box of `size` bytes, named `name` and drawn at
// address `letter` (the check's drawing's letters), or null while no call is
// replayed (or no page is left).
void *place(std::size_t size, const char *name, const char *letter, Kind kind);

// The same for a box that the call itself makes (the object a function
// returns, made in its caller's place): filled as new fills a block, so
// that it reads as unset until the call stores into it.
void *placeunset(std::size_t size, const char *name, Kind kind);

// A box of the caller's, made for a call: `local` itself while no call is
// replayed, else a copy of it on a page of its own.  The check makes the
// call on what this returns.
template <typename Type> Type &box(Type &local, const char *name, const char *letter)
{
    static_assert(std::is_trivially_copyable_v<Type>, "a box is copied onto its page");
    constexpr Kind kind = std::is_pointer_v<Type> ? Kind::pointer : Kind::integer;
    // The box's own size, a pointer's where it holds one.
    void *const at = place(sizeof(Type), name, letter, kind); // NOLINT(bugprone-sizeof-expression)
    if (at == nullptr) {
        return local;
    }
    return *::new (at) Type(local);
}

// The block at `address` (one that new made while the call is replayed, and
// before it begins: a node the check made, say) is drawn at `letter`.
void name(const void *address, const char *letter);

// A block of `size` bytes is a node, with its value at offset `valueat` and
// its next at `nextat`; the blocks the call makes are named from `first` on
// ("N", then "O" and on).
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a node's size, then where its two members are
void layout(std::size_t size, std::size_t valueat, std::size_t nextat, const char *first);

// Just before the call: its boxes and blocks are closed to writing, and
// every store into them is seen from now on.
void watch();

// Just after it: where the call was replayed, every page is opened again,
// what was seen is ended, and the child ends (nothing after the call
// matters in a replay); else nothing.
void stop();

// The heap's side.  A page of the arena for a block of `size` bytes that new
// makes for the learner's code while a call is replayed, or null.
void *page(std::size_t size);
// Told once new has made (and filled) a block at `address` of `size` bytes,
// by new[] or malloc where `array`.
void made(const void *address, std::size_t size, bool array);
// Told before delete fills a block with its pattern, and after.
void freeing(const void *address);
void freed(const void *address);
// Whether a block is on a page of the arena, which is never given back.
bool inarena(const void *address);

// Where a failure ends the call (a crash, say): what was seen is sent, and
// why it ends.  Safe in a signal handler.
void failed();

} // namespace replay
