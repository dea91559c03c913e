// What a check's child process tells the checker, through a pipe of its own
// (the learner's own output comes back through another).  Each line is a
// record: its kind, then its fields, tab-separated, in the order of the enum
// that names them, which the sender and the reader both go by.  The child
// sends, as they happen, each call the check makes of the learner's code,
// then the check's verdict, or else how the check failed to reach one.
//
// The learner's code runs in the same process, and could write to the
// records' pipe too: so each record starts with the run's token, made by the
// checker for each run and told to the child alone, which the learner's code
// cannot guess.  A line without it is not read.
#pragma once

#include "shared/check.hpp"
#include "shared/failures.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// The kinds of record, each with its fields below.
enum class Kind : unsigned char { call, verdict, failure, watch, box, step, replayed, count };

// A call that the check is about to make of the learner's code: the call as
// the learner would write it, then the hints the check gives, in place of
// the checker's own, for the ways it can fail, each with its more direct
// one (empty where it gives none), and what it is given, to be drawn.
enum class CallField : unsigned char {
    name,
    endless,
    endlessmore,
    crash,
    crashmore,
    readfreed,
    readfreedmore,
    doubledelete,
    doubledeletemore,
    foreigndelete,
    foreigndeletemore,
    drawing,
    count
};

// The check's verdict: "done", or "not done" with what it saw, its hint, its
// more direct hint, and a description of what the call did, to be drawn.
// Then the number of the call it is about, whose boxes the check watched, for
// the checker to replay (replay.hpp), or empty.
enum class VerdictField : unsigned char { done, saw, hint, more, drawing, watched, count };

// How the check failed to reach a verdict, and a detail, such as the
// exception's message or the signal.
enum class FailureField : unsigned char { failure, detail, count };

// A replay (replay.hpp) sends, as the call it replays begins, how a node is
// laid out, if the check said, and the letter of the first block the call
// makes; then each box and block the call is given, where it is, its size,
// name (empty for a block), letter, kind ("int", "pointer" or "block") and
// bytes, in hexadecimal;
// then each step, as it happens: "store", with the address stored to, the
// bytes of its box before and after, in hexadecimal, and the addresses of
// the instruction and the calls it is in, each as an offset in the program's
// file, or "-" for one outside it; "new", "new[]" or "delete", with the block's
// address and size.  Last comes how the replay ended: "returned", or why it
// saw no more.
enum class WatchField : unsigned char { nodesize, valueat, nextat, first, count };
enum class BoxField : unsigned char { address, size, name, letter, kind, bytes, count };
enum class StepField : unsigned char { what, address, size, before, after, frames, count };
enum class ReplayedField : unsigned char { how, count };

template <typename Field> constexpr std::size_t count = static_cast<std::size_t>(Field::count);

// The child's side.  Sending makes no allocation, so that it works from a
// signal handler and on a broken heap.

// Where the records go: a function that writes all of `text`, or what it can.
using Write = void (*)(const char *text, std::size_t length);

// The token that starts each record this child sends: set once, first.  Of
// it, up to `tokenlimit` characters are kept.
inline constexpr std::size_t tokenlimit = 32;
void settoken(std::string_view token);

void sendcall(Write write, const check::Call &call);
void sendverdict(Write write, const check::Verdict &verdict, std::string_view watched = {});
void sendfailure(Write write, failures::Failure failure, const char *detail);
// A replay's records: each field as text, in the order of its enum.
void sendwatch(Write write, const std::array<std::string_view, count<WatchField>> &fields);
void sendbox(Write write, const std::array<std::string_view, count<BoxField>> &fields);
void sendstep(Write write, const std::array<std::string_view, count<StepField>> &fields);
void sendreplayed(Write write, std::string_view how);

// The checker's side.

// A record received: its fields, by name.
template <typename Field> struct Received {
    std::array<std::string, count<Field>> fields;
    const std::string &operator[](Field field) const { return fields.at(static_cast<std::size_t>(field)); }
};

// What a child sent: the last call the check made, if any, and its verdict
// or how it failed instead, whichever came first.  Only whole lines that
// start with the run's token count: a child killed halfway through one sent
// nothing of it.
struct Sent {
    std::size_t calls = 0; // how many calls the check made
    std::optional<Received<WatchField>> watch;
    std::vector<Received<BoxField>> boxes;
    std::vector<Received<StepField>> steps;
    std::optional<Received<ReplayedField>> replayed;
    std::optional<Received<CallField>> call;
    std::optional<Received<VerdictField>> verdict;
    std::optional<Received<FailureField>> failure;
};

Sent read(std::string_view records, std::string_view token);

// The failure that a failure record names, or silent for a name unknown.
failures::Failure failurenamed(std::string_view name);

} // namespace protocol
