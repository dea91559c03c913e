#include "shared/drawing.hpp"

#include "shared/split.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

// The widest list drawn in full; the nodes after it are left out, and said to be.
constexpr std::size_t widest = 5;

// A node drawn: its letter, and its value.
struct Node {
    char letter;
    std::string value;
};

// Where the last arrow of a list drawn leads, in words.
std::string ending(std::string_view end)
{
    if (end.size() == 2 && end[0] == '*') {
        return std::string("back to node ") + end[1];
    }
    if (end == "!") {
        return "to a node already freed";
    }
    if (end == "~") {
        return "to an address read from a freed node";
    }
    return "to a block that is no node";
}

// Three rows of boxes, and a row of letters under them.
struct Rows {
    std::array<std::string, 4> lines;
    void add(std::string_view top, std::string_view middle, std::string_view letter)
    {
        lines[0] += top;
        lines[1] += middle;
        lines[2] += top;
        lines[3] += letter;
        lines[3].resize(lines[0].size(), ' ');
    }
    // The rows, each without the blanks at its end, and none empty.
    std::string text()
    {
        std::string drawn;
        for (std::string &line : lines) {
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) {
                drawn += line + "\n";
            }
        }
        return drawn;
    }
};

// A list described: its nodes, and how it ends.
struct List {
    std::vector<Node> nodes;
    std::string_view end = ".";
};

List parse(std::string_view tokens)
{
    List list;
    for (const std::string_view token : strings::split(tokens, ' ')) {
        if (token.size() >= 2 && token[0] >= 'A' && token[0] <= 'Z') {
            list.nodes.push_back({token[0], std::string(token.substr(1))});
        } else if (!token.empty()) {
            list.end = token;
        }
    }
    return list;
}

// Draws head and the list `tokens` after it, indented.
std::string listrows(std::string_view tokens)
{
    const List list = parse(tokens);
    const bool null = list.end == ".";
    Rows rows;
    if (list.nodes.empty() && null) {
        rows.add("    +------+", "    | null |", "");
    } else {
        rows.add("    +---+   ", "    | o---->", "");
    }
    for (std::size_t i = 0; i < list.nodes.size() && i < widest; ++i) {
        const Node &node = list.nodes[i];
        const std::string top = "+" + std::string(node.value.size() + 2, '-');
        const std::string value = "| " + node.value + " |";
        const std::string letter = "  " + std::string(1, node.letter) + (node.letter >= 'N' ? " new" : "");
        if (i + 1 == list.nodes.size() && null) {
            rows.add(top + "+------+", value + " null |", letter);
        } else {
            rows.add(top + "+---+   ", value + " o---->", letter);
        }
    }
    std::string after;
    if (list.nodes.size() > widest) {
        rows.lines[1] += "...";
        const std::size_t more = list.nodes.size() - widest;
        after = "    and " + std::to_string(more) + (more == 1 ? " more node\n" : " more nodes\n");
    } else if (!null) {
        rows.lines[1] += "?";
        after = "    the last arrow leads " + ending(list.end) + "\n";
    }
    return rows.text() + after;
}

// The nodes listed, each as "A holding 1", or for nodes `freed`, whose value
// is what it was before the call, "A, which held 1".
std::vector<std::string> named(std::string_view tokens, bool freed = false)
{
    std::vector<std::string> nodes;
    for (const std::string_view token : strings::split(tokens, ' ')) {
        if (token.size() >= 2) {
            nodes.push_back(std::string(1, token[0]) + (freed ? ", which held " : " holding ") +
                            std::string(token.substr(1)));
        }
    }
    return nodes;
}

// The nodes after `label`, indented, on as many lines as an 80-column
// terminal needs, broken between two nodes, the rest lined up under the
// first: a list of five or six nodes may lose or free them all.
std::string listed(std::string_view label, const std::vector<std::string> &nodes)
{
    constexpr std::size_t columns = 80;
    std::string line = "    " + std::string(label);
    const std::string under(line.size(), ' ');
    std::string drawn;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::string node = nodes[i] + (i + 1 < nodes.size() ? "," : "");
        if (i > 0 && line.size() + 1 + node.size() > columns) {
            drawn += line + "\n";
            line = under + node;
        } else {
            line += (i > 0 ? " " : "") + node;
        }
    }
    return drawn + line + "\n";
}

} // namespace

std::string drawing::lists(std::string_view description)
{
    if (description.empty()) {
        return "";
    }
    const std::vector<std::string_view> parts = strings::split(description, '|');
    const auto part = [&parts](std::size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
    std::string drawn = "  head, before the call:\n" + listrows(part(0));
    if (parts.size() == 1) {
        return drawn;
    }
    drawn += "  after it:\n" + listrows(part(1));
    if (const std::vector<std::string> lost = named(part(3)); !lost.empty()) {
        drawn += listed(lost.size() == 1 ? "lost, with nothing leading to it: "
                                         : "lost, with nothing leading to them: ",
                        lost);
    }
    if (const std::vector<std::string> freed = named(part(4), true); !freed.empty()) {
        drawn += listed("freed by the call: ", freed);
    }
    if (!part(2).empty()) {
        drawn += "  done, it would be:\n" + listrows(part(2));
    }
    return drawn;
}

namespace {

// Draws a row of boxes, `tokens`, indented: each with its name above it, its
// address under it, and what the call did to it beside that.
std::string row(std::string_view tokens)
{
    std::array<std::string, 5> lines{"    ", "    ", "    ", "    ", "    "};
    for (const std::string_view token : strings::split(tokens, ' ')) {
        if (token.empty()) {
            continue;
        }
        const std::size_t colon = token.find(':');
        const std::size_t at = token.find('@');
        const std::size_t plus = token.find('+');
        const std::string_view head = token.substr(0, colon);
        const std::string_view content =
            token.substr(colon + 1, plus == std::string_view::npos ? plus : plus - colon - 1);
        const std::string name(head.substr(0, at));
        const std::string address =
            at == std::string_view::npos ? "" : "@" + std::string(head.substr(at + 1));
        const std::string mark =
            plus == std::string_view::npos ? "" : " " + std::string(token.substr(plus + 1));
        // A pointer holds an address, written as the letter it has here.
        const std::string inside = " " + std::string(content) + " ";
        const std::string edge = "+" + std::string(inside.size(), '-') + "+";
        const std::size_t width = std::max({edge.size(), name.size(), address.size() + mark.size()}) + 3;
        const std::array<std::string, 5> parts{name, edge, "|" + inside + "|", edge, address + mark};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines.at(i) += parts.at(i);
            lines.at(i).resize(lines.at(i).size() + width - parts.at(i).size(), ' ');
        }
    }
    std::string drawn;
    for (std::string &line : lines) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) {
            drawn += line + "\n";
        }
    }
    return drawn;
}

} // namespace

std::string drawing::boxes(std::string_view description)
{
    const std::vector<std::string_view> parts = strings::split(description, '|');
    if (parts.size() < 2 || parts[0] != "boxes") {
        return "";
    }
    std::string drawn =
        "  before the call (a pointer holds an address: A is the box marked @A):\n" + row(parts[1]);
    if (parts.size() > 2) {
        drawn += "  after it:\n" + row(parts[2]);
    }
    if (parts.size() > 3 && !parts[3].empty()) {
        drawn += "  done, it would be:\n" + row(parts[3]);
    }
    return drawn;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the description, then the lines to put inside it
std::string drawing::draw(std::string_view description, std::string_view between)
{
    std::string drawn = description.rfind("boxes|", 0) == 0 ? boxes(description) : lists(description);
    const std::size_t after = drawn.find("\n  after it:\n");
    drawn.insert(after == std::string::npos ? drawn.size() : after + 1, between);
    return drawn;
}
