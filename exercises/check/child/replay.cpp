// The replay of one call, the same on every platform (replay.hpp): the
// arena's pages, what each holds, and what a store into one means; what the
// platform does is in arena_posix.cpp and arena_windows.cpp.  The handlers
// run inside the learner's code, on whatever it has left of the heap: they
// copy into fixed buffers and send, and allocate nothing.
#include "child/replay.hpp"

#include "child/arena.hpp"
#include "child/hex.hpp"
#include "shared/patterns.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace {

using replay::Kind;

// The most boxes and blocks a replayed call is given or makes, each on a
// page: far more than any exercise's cases need.
constexpr std::size_t pagesmost = 1024;
// The most steps sent: past them, the replay ends, and says so.  A call of
// an exercise stores tens of times; one that stores thousands loops.
constexpr std::size_t stepsmost = 2000;
// The most bytes of a box sent with each step: a node of a value and a
// pointer, with room to spare.
constexpr std::size_t boxbytes = 32;

struct Page {
    const unsigned char *address = nullptr; // of its box or block, on the page
    std::size_t size = 0;
    const char *name = "";
    const char *letter = "";
    Kind kind = Kind::integer;
};

// The replay's state: set by the check before the call, read by the
// handlers during it.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
protocol::Write out = nullptr;
std::size_t wanted = ~std::size_t{0};      // the call to replay
std::size_t calls = 0;                     // calls announced so far
std::size_t lastwatched = ~std::size_t{0}; // the last call whose boxes were watched, or would have been
std::size_t chosen = ~std::size_t{0};      // the call the verdict shows, where the check chose it
bool armed = false;                        // the call to replay has been announced
bool watching = false;                     // and is running
unsigned char *base = nullptr;             // the arena
std::size_t pagesize = 0;
std::size_t used = 0;
std::array<Page, pagesmost> pages{};
std::size_t nodesize = 0; // a node's size, and where its two members are
std::size_t nodevalue = 0;
std::size_t nodenext = 0;
const char *firstletter = "";
std::size_t steps = 0;
bool toolarge = false; // a block too large for a page was made in the call
// The store under way, between its fault and the stop after it.
std::size_t storing = pagesmost;
std::uintptr_t storedat = 0;
std::array<unsigned char, boxbytes> before{};
std::array<char, arena::framesmost * 17> framestext{};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// The page `address` lies on, or pagesmost if it is none of the arena's.
RESEAT_UNCHECKED std::size_t pageof(std::uintptr_t address)
{
    const auto start = reinterpret_cast<std::uintptr_t>(base); // NOLINT(*-reinterpret-cast)
    if (base == nullptr || address < start || address >= start + used * pagesize) {
        return pagesmost;
    }
    return (address - start) / pagesize;
}
RESEAT_UNCHECKED std::size_t pageof(const void *address)
{
    return pageof(reinterpret_cast<std::uintptr_t>(address)); // NOLINT(*-reinterpret-cast)
}

void *pagestart(std::size_t index)
{
    return base + index * pagesize; // NOLINT(*-pointer-arithmetic)
}

// Ends the replay, however it ends: every page opened again, and how it
// ended sent.  In a replay nothing after the call counts, so the child ends.
[[noreturn]] RESEAT_UNCHECKED void end(std::string_view how)
{
    watching = false;
    arena::release();
    for (std::size_t i = 0; i < used; ++i) {
        arena::close(pagestart(i), pagesize, false);
    }
    protocol::sendreplayed(out, how);
    std::_Exit(0);
}

RESEAT_UNCHECKED std::size_t boxsize(const Page &page)
{
    return std::min(page.size, boxbytes);
}

// The addresses of the calls a step is in, as offsets in the program's file,
// into `framestext`: the first `exact` are where an instruction is, the others
// where a call returns to.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): how many, then how many of them are exact
RESEAT_UNCHECKED void framed(const std::uintptr_t *called, std::size_t count, std::size_t exact)
{
    std::size_t length = 0;
    for (std::size_t i = 0; i < count && i < arena::framesmost; ++i) {
        std::uintptr_t at = 0;
        if (i > 0) {
            framestext.at(length++) = ' ';
        }
        // A return address is the instruction after the call, which may be
        // on the next line: the call itself is just before it.
        if (arena::offset(called[i] - (i >= exact ? 1 : 0), at)) { // NOLINT(*-pointer-arithmetic)
            length += hex::number(at, &framestext.at(length));
        } else {
            framestext.at(length++) = '-';
        }
    }
    framestext.at(length) = '\0';
}

RESEAT_UNCHECKED bool onstore(std::uintptr_t address, const std::uintptr_t *called, std::size_t count)
{
    const std::size_t index = pageof(address);
    if (!watching || index == pagesmost) {
        return false;
    }
    if (steps == stepsmost) {
        end("capped");
    }
    const Page &page = pages.at(index);
    storing = index;
    storedat = address;
    std::copy_n(page.address, boxsize(page), before.data());
    framed(called, count, 1);
    arena::close(pagestart(index), pagesize, false);
    return true;
}

RESEAT_UNCHECKED void sendaddress(std::uintptr_t address, std::array<char, 17> &into, std::string_view &field)
{
    field = std::string_view(into.data(), hex::number(address, into.data()));
}

RESEAT_UNCHECKED void afterstore()
{
    if (storing == pagesmost) {
        return;
    }
    const Page &page = pages.at(storing);
    std::array<char, 2 * boxbytes> was{};
    std::array<char, 2 * boxbytes> now{};
    std::array<char, 17> at{};
    std::array<char, 17> size{};
    std::array<std::string_view, protocol::count<protocol::StepField>> fields{};
    fields.at(0) = "store";
    sendaddress(storedat, at, fields.at(1));
    sendaddress(page.size, size, fields.at(2));
    fields.at(3) = hex::bytes(before.data(), boxsize(page), was);
    fields.at(4) = hex::bytes(page.address, boxsize(page), now);
    fields.at(5) = std::string_view(framestext.data());
    protocol::sendstep(out, fields);
    ++steps;
    arena::close(pagestart(storing), pagesize, true);
    storing = pagesmost;
}

RESEAT_UNCHECKED void elsewhere()
{
    end("thread");
}

// A block's event, "new", "new[]" or "delete".
void sendevent(std::string_view what, const Page &page)
{
    std::array<char, 17> at{};
    std::array<char, 17> size{};
    std::array<std::string_view, protocol::count<protocol::StepField>> fields{};
    fields.at(0) = what;
    // NOLINTNEXTLINE(*-reinterpret-cast): the address, as a number to send
    sendaddress(reinterpret_cast<std::uintptr_t>(page.address), at, fields.at(1));
    sendaddress(page.size, size, fields.at(2));
    std::array<std::uintptr_t, arena::framesmost> called{};
    framed(called.data(), arena::here(called.data(), called.size()), 0);
    fields.at(5) = std::string_view(framestext.data());
    protocol::sendstep(out, fields);
    ++steps;
}

constexpr std::string_view kindname(Kind kind)
{
    switch (kind) {
    case Kind::integer: return "int";
    case Kind::pointer: return "pointer";
    case Kind::block: break;
    }
    return "block";
}

void sendbox(const Page &page)
{
    std::array<char, 17> at{};
    std::array<char, 17> size{};
    std::array<std::string_view, protocol::count<protocol::BoxField>> fields{};
    // NOLINTNEXTLINE(*-reinterpret-cast): the address, as a number to send
    sendaddress(reinterpret_cast<std::uintptr_t>(page.address), at, fields.at(0));
    sendaddress(page.size, size, fields.at(1));
    fields.at(2) = page.name;
    fields.at(3) = page.letter;
    fields.at(4) = kindname(page.kind);
    std::array<char, 2 * boxbytes> content{};
    fields.at(5) = hex::bytes(page.address, boxsize(page), content);
    protocol::sendbox(out, fields);
}

// The page for a box or block: the next of the arena's, made as the
// first is needed.
void *nextpage()
{
    if (base == nullptr) {
        base = static_cast<unsigned char *>(arena::reserve(pagesmost, pagesize));
    }
    if (base == nullptr || used == pagesmost) {
        return nullptr;
    }
    return pagestart(used++);
}

} // namespace

void replay::target(std::size_t call, protocol::Write write)
{
    wanted = call;
    out = write;
    arena::learn();
}

void replay::announced()
{
    if (calls++ != wanted) {
        armed = false;
        return;
    }
    if (!arena::can()) {
        protocol::sendreplayed(out, "cannot");
        std::_Exit(0);
    }
    armed = true;
}

bool replay::on()
{
    return armed;
}

std::size_t replay::watched()
{
    return chosen != ~std::size_t{0} ? chosen : lastwatched;
}

std::size_t replay::current()
{
    return calls - 1;
}

void replay::choose(std::size_t call)
{
    chosen = call;
}

void *replay::place(std::size_t size, const char *name, const char *letter, Kind kind)
{
    if (!armed || watching) {
        return nullptr;
    }
    void *const at = nextpage();
    if (at != nullptr) {
        pages.at(used - 1) = {static_cast<const unsigned char *>(at), size, name, letter, kind};
    }
    return at;
}

void *replay::placeunset(std::size_t size, const char *name, Kind kind)
{
    auto *const at = static_cast<unsigned char *>(place(size, name, "", kind));
    for (std::size_t i = 0; at != nullptr && i < size; ++i) {
        at[i] = static_cast<unsigned char>(patterns::unset >> (8 * (i % 8))); // NOLINT(*-pointer-arithmetic)
    }
    return at;
}

void replay::name(const void *address, const char *letter)
{
    const std::size_t index = pageof(address);
    if (index != pagesmost) {
        pages.at(index).letter = letter;
    }
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a node's size, then where its two members are
void replay::layout(std::size_t size, std::size_t valueat, std::size_t nextat, const char *first)
{
    nodesize = size;
    nodevalue = valueat;
    nodenext = nextat;
    firstletter = first;
}

void replay::watch()
{
    lastwatched = calls - 1;
    if (!armed) {
        return;
    }
    std::array<char, 17> size{};
    std::array<char, 17> value{};
    std::array<char, 17> next{};
    std::array<std::string_view, protocol::count<protocol::WatchField>> fields{};
    sendaddress(nodesize, size, fields.at(0));
    sendaddress(nodevalue, value, fields.at(1));
    sendaddress(nodenext, next, fields.at(2));
    fields.at(3) = firstletter;
    protocol::sendwatch(out, fields);
    for (std::size_t i = 0; i < used; ++i) {
        sendbox(pages.at(i));
        arena::close(pagestart(i), pagesize, true);
    }
    arena::catchstores({onstore, afterstore, elsewhere});
    watching = true;
}

void replay::stop()
{
    if (!armed) {
        return;
    }
    watching = false;
    const bool kept = arena::handlerskept();
    end(!kept ? "handler" : toolarge ? "large" : "returned");
}

void *replay::page(std::size_t size)
{
    if (!armed) {
        return nullptr;
    }
    if (size > pagesize && pagesize != 0) {
        toolarge = toolarge || watching;
        return nullptr;
    }
    return nextpage();
}

void replay::made(const void *address, std::size_t size, bool array)
{
    const std::size_t index = pageof(address);
    if (index == pagesmost) {
        return;
    }
    pages.at(index) = {static_cast<const unsigned char *>(address), size, "", "", Kind::block};
    if (watching) {
        sendevent(array ? "new[]" : "new", pages.at(index));
        arena::close(pagestart(index), pagesize, true);
    }
}

void replay::freeing(const void *address)
{
    const std::size_t index = pageof(address);
    if (index != pagesmost) {
        arena::close(pagestart(index), pagesize, false);
    }
}

void replay::freed(const void *address)
{
    const std::size_t index = pageof(address);
    if (index != pagesmost && watching) {
        sendevent("delete", pages.at(index));
        arena::close(pagestart(index), pagesize, true);
    }
}

bool replay::inarena(const void *address)
{
    return pageof(address) != pagesmost;
}

void replay::failed()
{
    if (watching) {
        watching = false;
        arena::release();
        protocol::sendreplayed(out, "failed");
    }
}
