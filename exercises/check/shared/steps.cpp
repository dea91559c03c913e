#include "shared/steps.hpp"

#include "shared/seen.hpp"

namespace {

using namespace steps::seen; // NOLINT(google-build-using-namespace): this file's own parts
using protocol::StepField;

// A store into one field: which step made it, and what the field held
// before and after (the same, for a store of what it held).
struct Change {
    std::size_t step = 0;
    std::string key;
    std::string before;
    std::string after;
};

// What done leaves in each box, from the tokens of a drawing of boxes
// ("p:A", "x@A:1", "@B:5+new"): a box's name, or "@" and its letter.  A
// block that done frees ("@A:?+freed") is "freed".
std::map<std::string, std::string> boxesdone(const std::vector<std::string_view> &tokens)
{
    std::map<std::string, std::string> done;
    for (std::string_view token : tokens) {
        if (token.size() > 7 && token.substr(token.size() - 6) == "+freed" && token[0] == '@') {
            done[std::string(token.substr(0, token.find(':')))] = "freed";
            continue;
        }
        token = token.substr(0, token.find('+'));
        const std::size_t colon = token.find(':');
        const std::string_view name = token.substr(0, colon);
        const std::string_view value = colon == std::string_view::npos ? "?" : token.substr(colon + 1);
        const std::size_t atsign = name.find('@');
        if (value != "?") {
            done[std::string(atsign == 0 ? name : name.substr(0, atsign))] = std::string(value);
        }
    }
    return done;
}

// What done leaves in head and each node, from the tokens of a drawing of a
// list: its nodes from head, each a letter and its value ("A1"), then how
// it ends ("." at a null, "*A" back at A).
std::map<std::string, std::string> listdone(const std::vector<std::string_view> &tokens)
{
    std::map<std::string, std::string> done;
    std::string link = "head"; // the field that leads to the next token's node
    for (const std::string_view token : tokens) {
        if (token[0] >= 'A' && token[0] <= 'Z') {
            const std::string letter(token.substr(0, 1));
            done[link] = letter;
            done[letter + ".value"] = std::string(token.substr(1));
            link = letter + ".next";
        } else if (token == ".") {
            done[link] = "null";
        } else if (token.size() == 2 && token[0] == '*') {
            done[link] = std::string(token.substr(1));
        }
    }
    return done;
}

// What done leaves in each field, from the drawing's description of it.
std::map<std::string, std::string> donestate(std::string_view drawing)
{
    const std::vector<std::string_view> parts = strings::split(drawing, '|');
    const bool boxes = !parts.empty() && parts[0] == "boxes";
    const std::size_t at = boxes ? 3 : 2;
    if (parts.size() <= at) {
        return {};
    }
    std::vector<std::string_view> tokens = strings::split(parts[at], ' ');
    tokens.erase(std::remove(tokens.begin(), tokens.end(), std::string_view()), tokens.end());
    return boxes ? boxesdone(tokens) : listdone(tokens);
}

// A replay's steps, read one at a time: what each changed, and the steps
// that are wrong in themselves (a store outside every box, into a block
// already freed or of what was read from one, a delete of a block that done
// keeps).
class Reading {
public:
    Reading(const protocol::Sent &sent, std::string_view drawing)
        : reader_(sent), initial_(reader_.state_), done_(donestate(drawing))
    {
        replay_.ended = sent.replayed ? (*sent.replayed)[protocol::ReplayedField::how] : "";
        replay_.compared = !done_.empty();
        for (const auto &record : sent.steps) {
            step(record);
        }
    }

    // The replay, its first wrong step marked: the first that is wrong in
    // itself, or, where none is, the first that loses a block for good.
    steps::Replay marked()
    {
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            fault(changes_.at(i).step, why(i));
        }
        // A call that did not return never let go of its own variables.
        if (faults_.empty() && replay_.ended == "returned") {
            leaks();
        }
        if (!faults_.empty()) {
            const auto first = faults_.begin();
            replay_.firstwrong = first->first;
            replay_.steps.at(first->first).wrong = true;
            replay_.steps.at(first->first).why = first->second;
        }
        return replay_;
    }

private:
    void step(const protocol::Received<StepField> &record)
    {
        const std::string &what = record[StepField::what];
        const std::uint64_t address = number(record[StepField::address]);
        steps::Step step;
        if (what == "new" || what == "new[]") {
            step.changes.push_back(made(address, number(record[StepField::size]), what == "new[]"));
        } else if (what == "delete") {
            step.changes.push_back(freed(address));
        } else {
            step.changes = stored(address, bytes(record[StepField::before]), bytes(record[StepField::after]));
        }
        for (const std::string_view frame : strings::split(record[StepField::frames], ' ')) {
            step.frames.emplace_back(frame == "-" ? "" : std::string(frame));
        }
        replay_.steps.push_back(std::move(step));
    }

    std::size_t now() const { return replay_.steps.size(); }

    void fault(std::size_t step, const std::string &why)
    {
        if (!why.empty() && faults_.count(step) == 0) {
            faults_[step] = why;
        }
    }

    // A block made by new, or by new[] where `array`: an array is no node,
    // nor an int.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): where the block is, then its size
    std::string made(std::uint64_t address, std::size_t size, bool array)
    {
        Box box;
        box.address = address;
        box.size = size;
        box.kind = "block";
        box.letter = reader_.letters_[address];
        if (!array) {
            reader_.lay(box);
        }
        for (const Field &field : box.fields) {
            reader_.state_[field.key] = "unset";
        }
        made_.emplace_back(now(), box.letter);
        reader_.boxes_.push_back(box);
        const std::size_t fields = reader_.boxes_.back().fields.size();
        return "new: " + box.letter +
               (fields == 2   ? ", a node"
                : fields == 1 ? ", an int"
                : array       ? ", an array of " + std::to_string(size) + " bytes"
                              : ", a block of " + std::to_string(size) + " bytes");
    }

    std::string freed(std::uint64_t address)
    {
        bool inside = false;
        Box *const box = const_cast<Box *>(reader_.near(address, inside)); // NOLINT(*-const-cast)
        if (box == nullptr) {
            return "delete: ?";
        }
        box->freed = true;
        deleted_.insert(box->letter);
        const bool kept = std::any_of(done_.begin(), done_.end(),
                                      [box](const auto &field) { return field.second == box->letter; });
        if (kept) {
            fault(now(), box->letter + " is freed, though done keeps it");
        }
        return "delete: " + box->letter;
    }

    std::vector<std::string> stored(std::uint64_t address, const std::vector<unsigned char> &before,
                                    const std::vector<unsigned char> &after)
    {
        bool inside = false;
        const Box *const box = reader_.near(address, inside);
        if (box == nullptr || !inside) {
            fault(now(), "it stores outside any box or block of the call's");
            return {"a store " + std::string(box == nullptr           ? "outside every box"
                                             : address < box->address ? "before the start of " + box->letter
                                                                      : "past the end of " + box->letter)};
        }
        std::vector<std::string> lines;
        for (const Field &field : box->fields) {
            const std::string was = box->freed ? "(freed)" : reader_.value(field, before);
            const std::string is = reader_.value(field, after);
            const std::uint64_t start = box->address + field.at;
            std::string line = field.key;
            line += ": " + was;
            line += " -> " + is;
            if (was != is) {
                lines.push_back(line);
                changes_.push_back({now(), field.key, was, is});
                reader_.state_[field.key] = is;
                fault(now(), is == fromfreed ? "what it stores was read from a block already freed" : "");
            } else if (address >= start && address < start + field.size) {
                // A store all the same, and its field's last, maybe.
                lines.push_back(line + ", no change");
                changes_.push_back({now(), field.key, was, is});
            }
        }
        if (box->fields.empty()) {
            // A block that is neither a node nor an int: where, within it.
            lines.push_back("a store into " + box->letter + ", at its byte " +
                            std::to_string(address - box->address));
        }
        if (box->freed) {
            fault(now(),
                  box->letter + " was freed before: this stores into memory the program no longer owns");
        }
        return lines;
    }

    // Whether a change after number `from` stores `value`.
    bool storedlater(std::size_t from, const std::string &value) const
    {
        return std::any_of(changes_.begin() + static_cast<std::ptrdiff_t>(from), changes_.end(),
                           [&value](const Change &change) { return change.after == value; });
    }

    // Why change number `index` is wrong in itself, or empty: it changes a
    // field that done leaves as it was, or it is the last store into a field
    // and leaves it other than done would.
    std::string why(std::size_t index)
    {
        const Change &change = changes_.at(index);
        state_[change.key] = change.after;
        const auto wanted = done_.find(change.key);
        const auto was = initial_.find(change.key);
        if (wanted != done_.end() && wanted->second == "freed") {
            return "done frees " + change.key.substr(1) + ", and stores nothing into it";
        }
        if (change.before != change.after && wanted != done_.end() && was != initial_.end() &&
            wanted->second == was->second) {
            return "done leaves " + change.key + " holding " + wanted->second + ", as it was";
        }
        const bool later =
            std::any_of(changes_.begin() + static_cast<std::ptrdiff_t>(index) + 1, changes_.end(),
                        [&change](const Change &other) { return other.key == change.key; });
        if (wanted == done_.end() || later || change.after == wanted->second) {
            return "";
        }
        std::string why = change.key;
        why += " is left holding " + change.after;
        why += ": no later step stores into it, and done would leave " + wanted->second;
        return why + since(wanted->second, index);
    }

    // Where no box holds address `letter` after change number `index`: since
    // which step, in words ("; A, the address of x, has been in no box since
    // step 1"), or empty.
    std::string since(const std::string &letter, std::size_t index) const
    {
        const Box *const box = lettered(letter);
        const bool held = std::any_of(state_.begin(), state_.end(),
                                      [&letter](const auto &field) { return field.second == letter; });
        if (box == nullptr || held) {
            return "";
        }
        for (std::size_t i = index + 1; i-- > 0;) {
            if (changes_.at(i).before == letter) {
                return "; " + (box->name.empty() ? box->letter : called(*box) + ",") +
                       " has been in no box since step " + std::to_string(changes_.at(i).step + 1);
            }
        }
        return "";
    }

    // The blocks the call loses for good: one whose address no box holds
    // from some store on, nor any later store puts back, and that the call
    // never frees; and one it makes and never stores into a box of the
    // caller's, nor frees.  Once the call returns, nothing leads to them,
    // whatever the call's own variables held.
    void leaks()
    {
        std::map<std::string, std::string> now = initial_;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            const Change &change = changes_.at(i);
            now[change.key] = change.after;
            const Box *const box = lettered(change.before);
            const bool held = std::any_of(now.begin(), now.end(), [&change](const auto &field) {
                return field.second == change.before;
            });
            if (box != nullptr && box->name.empty() && !held && !storedlater(i + 1, change.before) &&
                deleted_.count(box->letter) == 0) {
                fault(change.step, "no box holds " + box->letter +
                                       " from here on, and the call never frees it: once it returns, nothing "
                                       "leads to it");
            }
        }
        for (const auto &[at, letter] : made_) {
            if (!storedlater(0, letter) && deleted_.count(letter) == 0) {
                fault(at, "no box of the caller's ever holds " + letter +
                              ", nor is it freed: once the call returns, nothing leads to it");
            }
        }
    }

    const Box *lettered(const std::string &letter) const
    {
        for (const Box &box : reader_.boxes_) {
            if (!letter.empty() && box.letter == letter) {
                return &box;
            }
        }
        return nullptr;
    }

    Reader reader_;
    const std::map<std::string, std::string> initial_;
    const std::map<std::string, std::string> done_;
    std::map<std::string, std::string> state_ = initial_; // as the changes read so far leave it
    std::vector<Change> changes_;
    std::map<std::size_t, std::string> faults_;
    std::vector<std::pair<std::size_t, std::string>> made_; // the blocks the call made: the step, the letter
    std::set<std::string> deleted_;                         // and the letters of those it freed
    steps::Replay replay_;
};

} // namespace

steps::Replay steps::read(const protocol::Sent &sent, std::string_view drawing)
{
    return Reading(sent, drawing).marked();
}
