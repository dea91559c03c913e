// Which blocks a check has allocated and not yet freed.  The checker
// replaces the global operator new and operator delete to keep count, so that
// the checks can tell whether an exercise freed an int, kept it or leaked it,
// and so that a delete that the C library would take badly (twice, of what
// new did not make, or in the other form) is named before it does harm.
//
// Only a check's child arms this, as the check begins: until then, and in
// the checker itself, new and delete are the C library's malloc and free,
// and nothing is counted.
//
// Once armed, a freed block is kept from reuse and filled with a pattern: a
// pointer read from it afterwards holds an address that no block has, which
// the checks and the crash handler know again, and a write into it shows
// when the check ends.  Where the C library allows (glibc), malloc and free
// are replaced too, so that free of what new made and delete of what malloc
// made are named; elsewhere they are found as best the platform lets.
//
// Each block new makes for the learner's code has guard bytes after it, and,
// where the heap sees every free (see mallocs.hpp), before it too: a store
// past the block's end or before its start breaks them, which shows at the
// block's delete, or before the next call if the block was made since the
// last.  And a block larger than any exercise needs is refused at once, by
// std::bad_alloc, as a system out of memory would refuse it.
#pragma once

#include "child/numbers.hpp"

#include "shared/failures.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace heap {

// From now on, counts every block, and calls `fault` on a delete or free
// that cannot be carried out.  The blocks made before are not the check's:
// a delete of one counts as a delete of what new did not make.
void arm(Fault fault);

// How many blocks made by new since the heap was armed are still allocated,
// the check's own aside.
std::size_t live();

// While one lives, what new makes is the check's own (the text of a verdict,
// say): not counted by live(), and never taken for a block of the learner's
// code by serial() or since().  Deleting such a block later, with or
// without one, is as good as any delete.
class Own {
public:
    Own();
    ~Own();
    Own(const Own &) = delete;
    Own &operator=(const Own &) = delete;
    Own(Own &&) = delete;
    Own &operator=(Own &&) = delete;
};

// The number of the allocated block that starts at `address`, or 0 if none
// does: never allocated, or freed since.
Serial serial(const void *address);

// What the heap knows of the block that starts at `address`: enough for a
// check to tell whether it may read it as one of its types (a block new
// made for one, single, of that size, still allocated, not the check's own)
// before it goes through it.  All false and 0 where no block starts there,
// or where one was freed and given back to malloc (see freed()).
struct Record {
    Serial serial = 0; // 0 if no block starts at the address
    std::size_t size = 0;
    bool single = false; // made by new, not new[] or malloc
    bool live = false;   // not freed since
    bool mine = false;   // the check's own
};
Record record(const void *address);

// What the learner's code made after allocation `since`: how many blocks new
// and new[] made, freed since or not, and those of `size` bytes that new
// made and that are still allocated, in the order they were made.
struct Since {
    std::size_t made = 0;
    std::vector<const void *> live;
};
Since since(Serial since, std::size_t size);

// Whether `address` starts a block that malloc made and that is still
// allocated, as far as the platform lets the heap see malloc's blocks.
bool mallocmade(const void *address);

// Copies the first `size` bytes of the block made by allocation `serial`
// into `into`, if it is still allocated and that large; false, and copies
// nothing, if not.  (A check reads so a block that the learner's code may
// have freed: by its number, as no pointer to it may be used once it is.)
bool read(Serial serial, void *into, std::size_t size);

// Whether the block made by allocation `serial` is still allocated.
bool islive(Serial serial);

// Whether a block that new made at `address` has been freed, and kept from
// malloc since, so that no block is made there.  (A freed block given back to
// malloc, one of the check's own or one past the memory kept, is not known
// as one: malloc may have made another there, unseen.)
bool freed(const void *address);

// Whether `address` lies in or just after the pattern of a freed block read
// as an address: a pointer read from a freed block, or a member reached
// through one.
bool frompattern(std::uintptr_t address);
bool frompattern(const void *address);

// Whether a block freed since the heap was armed has been written to since:
// its pattern is broken.  With `lately`, of the blocks freed since the last
// time this was asked so, few between two calls, so that it can be asked
// before every call: a call's code reaches the blocks of its own case, and
// a block freed before, reached through a pointer kept across calls, shows
// when all are looked at, as the check ends.
bool wrotefreed(bool lately = false);

// The number of the last block made, of any form: a block made after it has
// a larger one.
Serial latest();

// Where the learner's code wrote outside a block that new made for it,
// "past its end" or "before its start", or null if it did not: of the blocks
// made since the last time this was asked and still allocated, few between
// two calls, so that it can be asked before every call.  (A block made before
// is looked at when it is deleted.)
const char *overrun();

} // namespace heap
