#include "shared/steps.hpp"

#include "shared/seen.hpp"

namespace {

using namespace steps::seen; // NOLINT(google-build-using-namespace): this file's own parts
using protocol::StepField;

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
    std::map<std::size_t, std::string> faults;             // steps wrong by themselves, and why
    std::vector<std::pair<std::size_t, std::string>> made; // the blocks the call made: the step, the letter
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
            made.emplace_back(index, box.letter);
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
        }
        for (const std::string_view frame : strings::split(record[StepField::frames], ' ')) {
            step.frames.emplace_back(frame == "-" ? "" : std::string(frame));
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
            if (!held && !storedagain && donevalues.count(change.before) != 0) {
                why = block ? "no box holds " + lost->letter + " from here on: nothing leads to it"
                            : called(*lost) + ", is in no box from here on";
            } else if (!held && !storedagain && block && deleted.count(lost->letter) == 0) {
                why = "no box holds " + lost->letter +
                      " from here on, and it is never freed: nothing can free it now";
            }
        }
        if (!why.empty() && faults.count(change.step) == 0) {
            faults[change.step] = why;
        }
    }
    // A block the call makes and never stores into any box of the caller's,
    // nor frees, is lost once the call returns.
    for (const auto &[step, letter] : made) {
        const bool stored =
            std::any_of(changes.begin(), changes.end(),
                        [&letter = letter](const Change &change) { return change.after == letter; });
        if (!stored && deleted.count(letter) == 0 && faults.count(step) == 0) {
            faults[step] = "no box of the caller's ever holds " + letter +
                           ", nor is it freed: once the call returns, nothing leads to it";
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
