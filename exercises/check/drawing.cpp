#include "drawing.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace {

// The widest list drawn in full; the nodes after it are left out, and said to be.
constexpr std::size_t widest = 5;

std::vector<std::string_view> cut(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A node drawn: its letter, its value, and whether the call made it.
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
    for (const std::string_view token : cut(tokens, ' ')) {
        if (token.size() >= 2 && token[0] >= 'A' && token[0] <= 'Z') {
            list.nodes.push_back({token[0], std::string(token.substr(1))});
        } else if (!token.empty()) {
            list.end = token;
        }
    }
    return list;
}

// Draws head and the list `tokens` after it, indented.
std::string draw(std::string_view tokens)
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

// The nodes listed, as "A 1, B 2".
std::string named(std::string_view tokens)
{
    std::string text;
    for (const std::string_view token : cut(tokens, ' ')) {
        if (token.size() >= 2) {
            text += (text.empty() ? "" : ", ") + std::string(1, token[0]) + " holding " +
                    std::string(token.substr(1));
        }
    }
    return text;
}

} // namespace

std::string drawing::lists(std::string_view description)
{
    if (description.empty()) {
        return "";
    }
    const std::vector<std::string_view> parts = cut(description, '|');
    const auto part = [&parts](std::size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
    std::string drawn = "  head, before the call:\n" + draw(part(0));
    if (parts.size() == 1) {
        return drawn;
    }
    drawn += "  after it:\n" + draw(part(1));
    if (!named(part(3)).empty()) {
        drawn += "    lost, with nothing leading to them: " + named(part(3)) + "\n";
    }
    if (!named(part(4)).empty()) {
        drawn += "    freed by the call: " + named(part(4)) + "\n";
    }
    if (!part(2).empty()) {
        drawn += "  done, it would be:\n" + draw(part(2));
    }
    return drawn;
}
