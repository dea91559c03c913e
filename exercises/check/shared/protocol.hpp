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

namespace protocol {

// The kinds of record, each with its fields below.
enum class Kind : unsigned char { call, verdict, failure, count };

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
enum class VerdictField : unsigned char { done, saw, hint, more, drawing, count };

// How the check failed to reach a verdict, and a detail, such as the
// exception's message or the signal.
enum class FailureField : unsigned char { failure, detail, count };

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
void sendverdict(Write write, const check::Verdict &verdict);
void sendfailure(Write write, failures::Failure failure, const char *detail);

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
    std::optional<Received<CallField>> call;
    std::optional<Received<VerdictField>> verdict;
    std::optional<Received<FailureField>> failure;
};

Sent read(std::string_view records, std::string_view token);

// The failure that a failure record names, or silent for a name unknown.
failures::Failure failurenamed(std::string_view name);

} // namespace protocol
