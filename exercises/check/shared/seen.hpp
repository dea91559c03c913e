// The boxes and blocks a replayed call was given and made, read from the
// records its replay sent (protocol.hpp), and what each of their fields
// held, in the course's notation: for steps.cpp alone.
#pragma once

#include "shared/patterns.hpp"
#include "shared/protocol.hpp"
#include "shared/split.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace steps::seen {

using protocol::BoxField;
using protocol::StepField;
using protocol::WatchField;

// What new fills a block with, and what a freed block holds, read as an
// address (allocate.cpp, marks.hpp), as the course names them.
using patterns::unset;
constexpr auto unsetint = static_cast<std::uint32_t>(unset);
// A value read from a freed block, as a step writes it.
constexpr std::string_view fromfreed = "(read from a freed block)";

inline std::uint64_t number(std::string_view hex)
{
    std::uint64_t value = 0;
    for (const char digit : hex) {
        value = value * 16 + static_cast<std::uint64_t>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
    }
    return value;
}

inline std::vector<unsigned char> bytes(std::string_view hex)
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
inline std::string called(const Box &box)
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
            std::copy_n(&content.at(field.at), sizeof held,
                        reinterpret_cast<unsigned char *>(&held)); // NOLINT(*-reinterpret-cast)
            return addressname(held);
        }
        std::uint32_t held = 0;
        std::copy_n(&content.at(field.at), sizeof held,
                    reinterpret_cast<unsigned char *>(&held)); // NOLINT(*-reinterpret-cast)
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
        if (held == patterns::freed || held == patterns::freedsanitized) {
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
    // A block the call makes that is no node (an array, or a block of
    // another size where nodes are named), which the drawings do not name,
    // is X1, X2 and on.
    void name()
    {
        std::vector<std::uint64_t> made;
        std::set<std::uint64_t> deleted;
        std::set<std::uint64_t> others;
        for (const auto &step : sent_.steps) {
            const std::uint64_t at = number(step[StepField::address]);
            const bool array = step[StepField::what] == "new[]";
            if (array || step[StepField::what] == "new") {
                made.push_back(at);
                if (array || (nodesize_ != 0 && number(step[StepField::size]) != nodesize_)) {
                    others.insert(at);
                }
            } else if (step[StepField::what] == "delete") {
                deleted.insert(at);
            }
        }
        char next = first_.empty() ? 'N' : first_.front();
        std::size_t other = 0;
        for (const bool left : {true, false}) {
            for (const std::uint64_t at : made) {
                if ((deleted.count(at) == 0) != left) {
                    continue;
                }
                if (others.count(at) != 0) {
                    letters_[at] = "X" + std::to_string(++other);
                } else {
                    letters_[at] = std::string(1, next);
                    next = next == 'Z' ? 'Z' : static_cast<char>(next + 1);
                }
            }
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

} // namespace steps::seen
