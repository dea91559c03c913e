#include "shared/steps.hpp"

#include "shared/failures.hpp"
#include "shared/split.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>

namespace {

using protocol::BoxField;
using protocol::StepField;
using protocol::WatchField;

// What new fills a block with, and what a freed block holds, read as an
// address (allocate.cpp, marks.hpp), as the course names them.
constexpr std::uint64_t unset = 0xFFFFBEEFBEEFBEE8ULL;
constexpr std::uint32_t unsetint = 0xBEEFBEE8U;
constexpr std::uint64_t freedpattern = 0xFFFFDEADDEADDEA8ULL;
constexpr std::uint64_t freedpatternsanitized = 0x00007EADDEADDEA8ULL;
// A value read from a freed block, as a step writes it.
constexpr std::string_view fromfreed = "(read from a freed block)";

// How many steps are shown after the first wrong one, and in all where none
// is wrong, unless all are asked for.
constexpr std::size_t after = 3;
constexpr std::size_t most = 12;

std::uint64_t number(std::string_view hex)
{
    std::uint64_t value = 0;
    for (const char digit : hex) {
        value = value * 16 + static_cast<std::uint64_t>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
    }
    return value;
}

std::vector<unsigned char> bytes(std::string_view hex)
{
    std::vector<unsigned char> all;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        all.push_back(static_cast<unsigned char>(number(hex.substr(i, 2))));
    }
    return all;
}

// A field of a box: its name as a step writes it, where it is in the box,
// and whether it holds an address.
struct Field {
    std::string key;
    std::size_t at = 0;
    std::size_t size = 0;
    bool pointer = false;
};

struct Box {
    std::uint64_t address = 0;
    std::size_t size = 0;
    std::string name;   // a box of the caller's: "p"; a block: ""
    std::string letter; // the address as a drawing names it: "A"
    std::string kind;
    std::vector<Field> fields;
    bool freed = false;
};

// What a box is called in words, where an address it holds is lost.
std::string called(const Box &box)
{
    return box.name.empty() ? box.letter : box.letter + ", the address of " + box.name;
}

class Reader {
public:
    Reader(const protocol::Sent &sent) : sent_(sent)
    {
        if (sent.watch) {
            nodesize_ = number((*sent.watch)[WatchField::nodesize]);
            valueat_ = number((*sent.watch)[WatchField::valueat]);
            nextat_ = number((*sent.watch)[WatchField::nextat]);
            first_ = (*sent.watch)[WatchField::first];
        }
        for (const auto &record : sent.boxes) {
            Box box;
            box.address = number(record[BoxField::address]);
            box.size = number(record[BoxField::size]);
            box.name = record[BoxField::name];
            box.letter = record[BoxField::letter];
            box.kind = record[BoxField::kind];
            lay(box);
            boxes_.push_back(box);
            const std::vector<unsigned char> content = bytes(record[BoxField::bytes]);
            for (const Field &field : boxes_.back().fields) {
                state_[field.key] = value(field, content);
            }
        }
        name();
    }

    std::string value(const Field &field, const std::vector<unsigned char> &content) const
    {
        if (field.at + field.size > content.size()) {
            return "?";
        }
        if (field.pointer) {
            std::uint64_t held = 0;
            std::memcpy(&held, &content.at(field.at), sizeof held);
            return addressname(held);
        }
        std::uint32_t held = 0;
        std::memcpy(&held, &content.at(field.at), sizeof held);
        if (held == unsetint) {
            return "unset";
        }
        return std::to_string(static_cast<std::int32_t>(held));
    }

    std::string addressname(std::uint64_t held) const
    {
        if (held == 0) {
            return "null";
        }
        if (held == unset) {
            return "unset";
        }
        if (held == freedpattern || held == freedpatternsanitized) {
            return std::string(fromfreed);
        }
        for (const Box &box : boxes_) {
            if (box.address == held) {
                return !box.letter.empty() ? box.letter : "&" + box.name;
            }
        }
        return "?";
    }

    void lay(Box &box) const
    {
        const std::string key = box.name.empty() ? "@" + box.letter : box.name;
        if (box.kind == "pointer") {
            box.fields.push_back({key, 0, 8, true});
        } else if (box.kind == "int" || (box.kind == "block" && box.size == 4 && nodesize_ == 0)) {
            box.fields.push_back({key, 0, 4, false});
        } else if (box.kind == "block" && box.size == nodesize_ && nodesize_ != 0) {
            box.fields.push_back({box.letter + ".value", valueat_, 4, false});
            box.fields.push_back({box.letter + ".next", nextat_, 8, true});
        }
    }

    // The blocks the call makes, named as the drawings name them: first
    // those left allocated, in the order they were made, then the others.
    void name()
    {
        std::vector<std::uint64_t> made;
        std::set<std::uint64_t> deleted;
        for (const auto &step : sent_.steps) {
            if (step[StepField::what] == "new") {
                made.push_back(number(step[StepField::address]));
            } else if (step[StepField::what] == "delete") {
                deleted.insert(number(step[StepField::address]));
            }
        }
        std::stable_partition(made.begin(), made.end(),
                              [&deleted](std::uint64_t at) { return deleted.count(at) == 0; });
        char next = first_.empty() ? 'N' : first_.front();
        for (const std::uint64_t at : made) {
            letters_[at] = std::string(1, next);
            next = next == 'Z' ? 'Z' : static_cast<char>(next + 1);
        }
    }

    // The box a store at `address` is in, or near, or null.
    const Box *near(std::uint64_t address, bool &inside) const
    {
        for (const Box &box : boxes_) {
            if (address >= box.address && address < box.address + std::max<std::size_t>(box.size, 1)) {
                inside = true;
                return &box;
            }
        }
        inside = false;
        for (const Box &box : boxes_) {
            if (address + 64 >= box.address && address < box.address + box.size + 64) {
                return &box;
            }
        }
        return nullptr;
    }

    const protocol::Sent &sent_;
    std::size_t nodesize_ = 0;
    std::size_t valueat_ = 0;
    std::size_t nextat_ = 0;
    std::string first_;
    std::vector<Box> boxes_;
    std::map<std::uint64_t, std::string> letters_;
    std::map<std::string, std::string> state_;
};

// A change to one field: which step made it, and what the field held
// before and after.
struct Change {
    std::size_t step = 0;
    std::string key;
    std::string before;
    std::string after;
};

// What done leaves in each field, from the drawing's description of it.
std::map<std::string, std::string> donestate(std::string_view drawing)
{
    std::map<std::string, std::string> done;
    const std::vector<std::string_view> parts = strings::split(drawing, '|');
    const bool boxes = !parts.empty() && parts[0] == "boxes";
    const std::size_t at = boxes ? 3 : 2;
    if (parts.size() <= at) {
        return done;
    }
    std::vector<std::string_view> tokens = strings::split(parts[at], ' ');
    tokens.erase(std::remove(tokens.begin(), tokens.end(), std::string_view()), tokens.end());
    if (boxes) {
        for (std::string_view token : tokens) {
            token = token.substr(0, token.find('+'));
            const std::size_t colon = token.find(':');
            if (colon == std::string_view::npos) {
                continue;
            }
            std::string_view name = token.substr(0, colon);
            const std::string_view value = token.substr(colon + 1);
            const std::size_t atsign = name.find('@');
            const std::string key = atsign == 0 ? std::string(name) : std::string(name.substr(0, atsign));
            if (value != "?") {
                done[key] = std::string(value);
            }
        }
        return done;
    }
    // A list: its nodes from head, each a letter and its value, then how it ends.
    const auto isnode = [](std::string_view token) {
        return !token.empty() && token[0] >= 'A' && token[0] <= 'Z';
    };
    std::string previous = "head";
    for (const std::string_view token : tokens) {
        if (isnode(token)) {
            const std::string letter(token.substr(0, 1));
            done[previous == "head" ? "head" : previous + ".next"] = letter;
            done[letter + ".value"] = std::string(token.substr(1));
            previous = letter;
        } else if (token == ".") {
            done[previous == "head" ? "head" : previous + ".next"] = "null";
        } else if (token.size() == 2 && token[0] == '*') {
            done[previous + ".next"] = std::string(token.substr(1));
        }
    }
    return done;
}

} // namespace

steps::Replay steps::read(const protocol::Sent &sent, std::string_view drawing)
{
    Replay replay;
    replay.ended = sent.replayed ? (*sent.replayed)[protocol::ReplayedField::how] : "";
    Reader reader(sent);
    const std::map<std::string, std::string> initial = reader.state_;
    std::vector<Change> changes;
    std::map<std::size_t, std::string> faults; // steps wrong by themselves, and why
    for (const auto &record : sent.steps) {
        const std::string what = record[StepField::what];
        const std::uint64_t address = number(record[StepField::address]);
        Step step;
        const std::size_t index = replay.steps.size();
        if (what == "new") {
            Box box;
            box.address = address;
            box.size = number(record[StepField::size]);
            box.kind = "block";
            box.letter = reader.letters_[address];
            reader.lay(box);
            for (const Field &field : box.fields) {
                reader.state_[field.key] = "unset";
            }
            const bool node = box.fields.size() == 2;
            step.changes.push_back("new: " + box.letter +
                                   (node ? ", a node"
                                    : box.fields.size() == 1
                                        ? ", an int"
                                        : ", a block of " + std::to_string(box.size) + " bytes"));
            reader.boxes_.push_back(box);
        } else if (what == "delete") {
            bool inside = false;
            Box *const box = const_cast<Box *>(reader.near(address, inside)); // NOLINT(*-const-cast)
            const std::string letter = box != nullptr ? box->letter : "?";
            step.changes.push_back("delete: " + letter);
            if (box != nullptr) {
                box->freed = true;
            }
        } else {
            bool inside = false;
            const Box *const box = reader.near(address, inside);
            const std::vector<unsigned char> before = bytes(record[StepField::before]);
            const std::vector<unsigned char> now = bytes(record[StepField::after]);
            if (box == nullptr || !inside) {
                const std::string where = box == nullptr           ? "outside every box"
                                          : address < box->address ? "before the start of " + box->letter
                                                                   : "past the end of " + box->letter;
                step.changes.push_back("a store " + where);
                faults[index] = "it stores outside any box or block of the call's";
            } else {
                for (const Field &field : box->fields) {
                    const std::string was = reader.value(field, before);
                    const std::string is = reader.value(field, now);
                    const bool within =
                        address >= box->address + field.at && address < box->address + field.at + field.size;
                    if (was != is || (within && was == is)) {
                        step.changes.push_back(field.key + ": " + was + " -> " + is +
                                               (was == is ? ", no change" : ""));
                        if (was != is) {
                            changes.push_back({index, field.key, was, is});
                            reader.state_[field.key] = is;
                        }
                    }
                }
                if (std::any_of(changes.begin(), changes.end(), [index](const Change &change) {
                        return change.step == index && change.after == fromfreed;
                    })) {
                    faults[index] = "what it stores was read from a block already freed";
                }
                if (box->freed) {
                    faults[index] = box->letter + " was freed before: this stores into memory the program no "
                                                  "longer owns";
                }
            }
            const std::vector<std::string_view> frames = strings::split(record[StepField::frames], ' ');
            for (const std::string_view frame : frames) {
                step.frames.emplace_back(frame == "-" ? "" : std::string(frame));
            }
        }
        replay.steps.push_back(std::move(step));
        if (what == "delete") {
            bool inside = false;
            const Box *const box = reader.near(address, inside);
            const std::map<std::string, std::string> done = donestate(drawing);
            const bool kept = box != nullptr &&
                              std::any_of(done.begin(), done.end(),
                                          [box](const auto &field) { return field.second == box->letter; });
            if (kept) {
                faults[index] = box->letter + " is freed, though done keeps it";
            }
        }
    }
    // The first wrong step.
    const std::map<std::string, std::string> done = donestate(drawing);
    std::set<std::string> donevalues;
    for (const auto &field : done) {
        donevalues.insert(field.second);
    }
    const auto letterof = [&reader](const std::string &letter) -> const Box * {
        for (const Box &box : reader.boxes_) {
            if (!letter.empty() && box.letter == letter) {
                return &box;
            }
        }
        return nullptr;
    };
    // The blocks the call freed, by letter.
    std::set<std::string> deleted;
    for (const Step &step : replay.steps) {
        for (const std::string &change : step.changes) {
            if (change.rfind("delete: ", 0) == 0) {
                deleted.insert(change.substr(8));
            }
        }
    }
    std::map<std::string, std::string> now = initial;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Change &change = changes.at(i);
        now[change.key] = change.after;
        const auto wanted = done.find(change.key);
        const bool later = std::any_of(changes.begin() + static_cast<std::ptrdiff_t>(i) + 1, changes.end(),
                                       [&change](const Change &other) { return other.key == change.key; });
        std::string why;
        if (wanted != done.end() && initial.count(change.key) != 0 &&
            wanted->second == initial.at(change.key)) {
            why = "done leaves " + change.key + " holding " + wanted->second + ", as it was";
        } else if (wanted != done.end() && !later && change.after != wanted->second) {
            why = change.key + " is left holding " + change.after + ", where done would leave " +
                  wanted->second;
        } else if (const Box *const lost = letterof(change.before); lost != nullptr) {
            // An address kept nowhere from here on: lost, where done keeps
            // it, or where it is a block that the call never frees.
            const bool held = std::any_of(now.begin(), now.end(), [&change](const auto &field) {
                return field.second == change.before;
            });
            const bool storedagain =
                std::any_of(changes.begin() + static_cast<std::ptrdiff_t>(i) + 1, changes.end(),
                            [&change](const Change &other) { return other.after == change.before; });
            const bool block = lost->name.empty();
            if (held || storedagain) {
            } else if (donevalues.count(change.before) != 0) {
                why = block ? "no box holds " + lost->letter + " from here on: nothing leads to it"
                            : called(*lost) + ", is in no box from here on";
            } else if (block && deleted.count(lost->letter) == 0) {
                why = "no box holds " + lost->letter +
                      " from here on, and it is never freed: nothing can "
                      "free it now";
            }
        }
        if (!why.empty() && faults.count(change.step) == 0) {
            faults[change.step] = why;
        }
    }
    if (!faults.empty()) {
        const auto first = faults.begin();
        replay.firstwrong = first->first;
        replay.steps.at(first->first).wrong = true;
        replay.steps.at(first->first).why = first->second;
    }
    return replay;
}

namespace {

// `text` cut to `width` columns, marked where it is cut.
std::string fitted(std::string text, std::size_t width)
{
    if (text.size() > width) {
        text.resize(width > 3 ? width - 3 : 0);
        text += "...";
    }
    return text;
}

// `text` after `mark`, in lines of at most `width` columns, the lines after
// the first indented as far as the mark.
std::string folded(std::string_view mark, std::string_view text, std::size_t width)
{
    std::string out;
    std::string line(mark);
    for (const std::string_view word : strings::split(text, ' ')) {
        if (line.size() > mark.size() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = std::string(mark.size(), ' ');
        }
        line += (line.size() > mark.size() ? " " : "") + std::string(word);
    }
    return out + line + "\n";
}

} // namespace

std::string steps::shown(const Replay &replay, const std::vector<std::optional<Where>> &where, bool all,
                         std::string_view more)
{
    if (replay.steps.empty()) {
        return "  what the call stored: nothing, in any box the drawing shows\n";
    }
    std::size_t count = replay.steps.size();
    if (!all) {
        count = std::min(count, replay.firstwrong ? *replay.firstwrong + 1 + after : most);
    }
    std::string text = "  what the call stored, in order:\n";
    for (std::size_t i = 0; i < count; ++i) {
        const Step &step = replay.steps.at(i);
        std::string number = std::to_string(i + 1) + ".";
        number.resize(std::max<std::size_t>(number.size(), 4), ' ');
        for (std::size_t c = 0; c < step.changes.size(); ++c) {
            std::string line = std::string(step.wrong && c == 0 ? "  > " : "    ") +
                               (c == 0 ? number : std::string(number.size(), ' '));
            std::string change = step.changes.at(c);
            change.resize(std::max<std::size_t>(change.size(), 24), ' ');
            line += change;
            if (c == 0 && i < where.size() && where.at(i)) {
                line += "  line " + std::to_string(where.at(i)->line) + ": " + where.at(i)->text;
            }
            while (!line.empty() && line.back() == ' ') {
                line.pop_back();
            }
            text += fitted(line, 80) + "\n";
        }
        if (step.wrong) {
            text += folded("         wrong: ", step.why, 80);
        }
    }
    if (count < replay.steps.size()) {
        text += "    (" + std::to_string(replay.steps.size() - count) + " more steps: " + std::string(more) +
                " shows them all)\n";
    }
    if (!replay.then.empty()) {
        text += folded("    then ", "the call " + replay.then, 80);
    }
    if (replay.ended == "capped") {
        text += "    (and more: past so many steps, the replay stops)\n";
    }
    return text;
}

std::string steps::noreplay(std::string_view ended)
{
    if (ended == "handler") {
        return "no replay of the call: your code changes what handles a crash's signals, which the replay "
               "needs for itself";
    }
    if (ended == "thread") {
        return "no replay of the call: a store came from another thread";
    }
    if (ended == "large") {
        return "no replay of the call: it made a block larger than a page, whose stores the replay cannot "
               "see";
    }
    if (ended == "cannot") {
        return "no replay of the call: on this platform the checker cannot stop after each store";
    }
    if (ended.empty()) {
        return "no replay of the call: it did not come back while replayed";
    }
    return "";
}
