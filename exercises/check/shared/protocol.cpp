#include "shared/protocol.hpp"

#include "shared/split.hpp"

#include <algorithm>
#include <vector>

namespace {

using protocol::count;
using protocol::Kind;

template <typename Field> constexpr std::size_t indexof(Field field)
{
    return static_cast<std::size_t>(field);
}

// The names by which records name their kinds and failures, in the order of
// their enums.
constexpr std::array<const char *, count<Kind>> kindnames = {"call", "verdict", "failure", "watch",
                                                             "box",  "step",    "replayed"};

// The run's token, and its length: set before anything is sent, and kept
// here, as sending makes no allocation.
std::array<char, protocol::tokenlimit>
    runtoken{};                 // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
std::size_t runtokenlength = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// What goes to the parent, gathered so that a record leaves in a write or
// two, not one for each piece of it: on some systems a write to a pipe is a
// round trip to the system's own server, and a check sends a record for each
// of hundreds of calls.  The buffer is on the stack, so that sending still
// makes no allocation.
class Out {
public:
    explicit Out(protocol::Write write) : write_(write) {}
    ~Out() { flush(); }
    Out(const Out &) = delete;
    Out &operator=(const Out &) = delete;
    Out(Out &&) = delete;
    Out &operator=(Out &&) = delete;

    void text(std::string_view text)
    {
        for (const char letter : text) {
            if (length_ == buffer_.size()) {
                flush();
            }
            buffer_.at(length_++) = letter;
        }
    }
    void flush()
    {
        if (length_ > 0) {
            write_(buffer_.data(), length_);
            length_ = 0;
        }
    }

private:
    protocol::Write write_;
    std::array<char, 512> buffer_{};
    std::size_t length_ = 0;
};

// A field of a record: tabs and line ends in it become spaces.
void sendfield(Out &out, std::string_view text)
{
    out.text("\t");
    std::string_view rest = text;
    for (std::size_t at = rest.find_first_of("\t\n\r"); at != std::string_view::npos;
         at = rest.find_first_of("\t\n\r")) {
        out.text(rest.substr(0, at));
        out.text(" ");
        rest.remove_prefix(at + 1);
    }
    out.text(rest);
}

// A hint a call may leave to the checker's own: null then.
std::string_view orempty(const char *text)
{
    return text == nullptr ? std::string_view() : std::string_view(text);
}

// A record to send, its fields set by name.
template <typename Field> class Record {
public:
    explicit Record(Kind kind) : kind_(kind) {}
    explicit Record(Kind kind, const std::array<std::string_view, count<Field>> &fields)
        : kind_(kind), fields_(fields)
    {
    }
    Record &set(Field field, std::string_view text)
    {
        fields_.at(indexof(field)) = text;
        return *this;
    }
    void send(protocol::Write write) const
    {
        Out out(write);
        // A line of its own, even after a piece of a line that the learner's
        // code wrote on the pipe.
        out.text("\n");
        out.text(std::string_view(runtoken.data(), runtokenlength));
        out.text(kindnames.at(indexof(kind_)));
        for (const std::string_view field : fields_) {
            sendfield(out, field);
        }
        out.text("\n");
    }

private:
    Kind kind_;
    std::array<std::string_view, count<Field>> fields_{};
};

// The record in `fields`, if it has as many as its kind has.
template <typename Field>
void receive(std::optional<protocol::Received<Field>> &into, const std::vector<std::string_view> &fields)
{
    if (fields.size() != count<Field> + 1) {
        return;
    }
    protocol::Received<Field> record;
    for (std::size_t i = 0; i < count<Field>; ++i) {
        record.fields.at(i) = fields.at(i + 1);
    }
    into = std::move(record);
}

// The same, for a kind of record sent many times.
template <typename Field>
void receiveinto(std::vector<protocol::Received<Field>> &into, const std::vector<std::string_view> &fields)
{
    std::optional<protocol::Received<Field>> record;
    receive(record, fields);
    if (record) {
        into.push_back(std::move(*record));
    }
}

} // namespace

void protocol::settoken(std::string_view token)
{
    runtokenlength = std::min(token.size(), runtoken.size());
    std::copy_n(token.begin(), runtokenlength, runtoken.begin());
}

void protocol::sendcall(Write write, const check::Call &call)
{
    Record<CallField>(Kind::call)
        .set(CallField::name, call.name)
        .set(CallField::endless, orempty(call.endless.hint))
        .set(CallField::endlessmore, orempty(call.endless.more))
        .set(CallField::crash, orempty(call.crash.hint))
        .set(CallField::crashmore, orempty(call.crash.more))
        .set(CallField::readfreed, orempty(call.readfreed.hint))
        .set(CallField::readfreedmore, orempty(call.readfreed.more))
        .set(CallField::doubledelete, orempty(call.doubledelete.hint))
        .set(CallField::doubledeletemore, orempty(call.doubledelete.more))
        .set(CallField::foreigndelete, orempty(call.foreigndelete.hint))
        .set(CallField::foreigndeletemore, orempty(call.foreigndelete.more))
        .set(CallField::drawing, call.drawing)
        .send(write);
}

void protocol::sendverdict(Write write, const check::Verdict &verdict, std::string_view watched)
{
    Record<VerdictField>(Kind::verdict)
        .set(VerdictField::done, verdict.done ? "done" : "not done")
        .set(VerdictField::saw, verdict.saw)
        .set(VerdictField::hint, verdict.hint)
        .set(VerdictField::more, verdict.more)
        .set(VerdictField::drawing, verdict.drawing)
        .set(VerdictField::watched, watched)
        .send(write);
}

void protocol::sendfailure(Write write, failures::Failure failure, const char *detail)
{
    Record<FailureField>(Kind::failure)
        .set(FailureField::failure, failures::describe(failure).name)
        .set(FailureField::detail, orempty(detail))
        .send(write);
}

void protocol::sendwatch(Write write, const std::array<std::string_view, count<WatchField>> &fields)
{
    Record<WatchField>(Kind::watch, fields).send(write);
}

void protocol::sendbox(Write write, const std::array<std::string_view, count<BoxField>> &fields)
{
    Record<BoxField>(Kind::box, fields).send(write);
}

void protocol::sendstep(Write write, const std::array<std::string_view, count<StepField>> &fields)
{
    Record<StepField>(Kind::step, fields).send(write);
}

void protocol::sendreplayed(Write write, std::string_view how)
{
    Record<ReplayedField>(Kind::replayed).set(ReplayedField::how, how).send(write);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): what was sent, and the token each record starts with
protocol::Sent protocol::read(std::string_view records, std::string_view token)
{
    Sent sent;
    token = token.substr(0, tokenlimit);
    std::vector<std::string_view> lines = strings::split(records, '\n');
    lines.pop_back(); // the rest after the last line end, if any, is no whole line
    for (std::string_view line : lines) {
        if (line.substr(0, token.size()) != token) {
            continue;
        }
        line.remove_prefix(token.size());
        const std::vector<std::string_view> fields = strings::split(line, '\t');
        if (fields[0] == kindnames.at(indexof(Kind::call))) {
            receive(sent.call, fields);
            ++sent.calls;
        } else if (fields[0] == kindnames.at(indexof(Kind::watch))) {
            receive(sent.watch, fields);
        } else if (fields[0] == kindnames.at(indexof(Kind::box))) {
            receiveinto(sent.boxes, fields);
        } else if (fields[0] == kindnames.at(indexof(Kind::step))) {
            receiveinto(sent.steps, fields);
        } else if (fields[0] == kindnames.at(indexof(Kind::replayed))) {
            receive(sent.replayed, fields);
        } else if (fields[0] == kindnames.at(indexof(Kind::verdict))) {
            receive(sent.verdict, fields);
        } else if (fields[0] == kindnames.at(indexof(Kind::failure))) {
            receive(sent.failure, fields);
        }
        if (sent.verdict || sent.failure) {
            break;
        }
    }
    return sent;
}

failures::Failure protocol::failurenamed(std::string_view name)
{
    for (const failures::Description &description : failures::descriptions) {
        if (name == description.name) {
            return description.failure;
        }
    }
    return failures::Failure::silent;
}
