#include "runner/compiled.hpp"

#include "runner/mistakes.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <utility>
#include <vector>

// The helpers are in a namespace of compiled's own: the library may be
// compiled as one unit, where a name of the other files' anonymous
// namespaces would be defined twice.
namespace compiled {
namespace {

// A line of the output, as far as it is a compiler's.
enum class Kind : unsigned char {
    error,
    note,    // after its error: g++'s and Visual C++'s notes, and clang++'s instantiations too
    context, // before its error: g++'s "required from"
    other,   // a warning, or no compiler's line: it ends the error before it
};

struct Said {
    Kind kind = Kind::other;
    std::string_view path;
    std::string_view line;
    std::string_view text; // an error's message
};

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// Where the digits starting at `at` end.
std::size_t digitsend(std::string_view text, std::size_t at)
{
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    return at;
}

// A position, and what follows it.
struct Position {
    std::size_t start = std::string_view::npos; // where the line number's mark is, after the path
    std::string_view line;
    std::string_view rest;
};

// g++'s and clang++'s "path:14:5: ", or "path:14: ".  A Windows path's
// drive has a colon too, but no digit after it.
Position gnuposition(std::string_view text)
{
    for (std::size_t at = text.find(':', 1); at != std::string_view::npos; at = text.find(':', at + 1)) {
        const std::size_t end = digitsend(text, at + 1);
        if (end == at + 1 || end == text.size() || text[end] != ':') {
            continue;
        }
        std::size_t restat = end + 1;
        const std::size_t column = digitsend(text, restat);
        if (column > restat && column < text.size() && text[column] == ':') {
            restat = column + 1;
        }
        return {at, text.substr(at + 1, end - at - 1), text.substr(restat)};
    }
    return {};
}

// Visual C++'s "path(14,5): " or "path(14): ".
Position visualposition(std::string_view text)
{
    for (std::size_t at = text.find('(', 1); at != std::string_view::npos; at = text.find('(', at + 1)) {
        const std::size_t end = digitsend(text, at + 1);
        if (end == at + 1) {
            continue;
        }
        std::size_t close = end;
        if (close < text.size() && text[close] == ',') {
            close = digitsend(text, close + 1);
        }
        if (close + 1 < text.size() && text[close] == ')' && text[close + 1] == ':') {
            return {at, text.substr(at + 1, end - at - 1), text.substr(close + 2)};
        }
    }
    return {};
}

Said said(std::string_view text)
{
    text = trimmed(text);
    // MSBuild names the project after each line.
    if (text.size() > 9 && text.substr(text.size() - 9) == ".vcxproj]") {
        text = trimmed(text.substr(0, text.rfind(" [")));
    }
    // g++'s chain of includes leads to the error, and no part of it is the
    // learner's line, even where it passes through the learner's file.
    if (startswith(text, "In file included from ") || startswith(text, "from ")) {
        return {};
    }
    const Position gnu = gnuposition(text);
    const Position visual = visualposition(text);
    const Position &position = visual.start < gnu.start ? visual : gnu;
    if (position.start == std::string_view::npos) {
        return {};
    }
    Said line{Kind::context, text.substr(0, position.start), position.line, trimmed(position.rest)};
    for (const std::string_view error : {"error:", "fatal error:"}) {
        if (startswith(line.text, error)) {
            line.kind = Kind::error;
            line.text = trimmed(line.text.substr(error.size()));
            return line;
        }
    }
    // Visual C++'s errors are numbered: the number stays, for the learner
    // to look up.
    for (const std::string_view error : {"error C", "fatal error C"}) {
        if (startswith(line.text, error)) {
            line.kind = Kind::error;
            line.text = line.text.substr(error.size() - 1);
            return line;
        }
    }
    if (startswith(line.text, "note:") || startswith(line.text, "message :")) {
        line.kind = Kind::note;
    } else if (startswith(line.text, "warning")) {
        line.kind = Kind::other;
    }
    return line;
}

char folded(char c, bool windows)
{
    if (c == '\\') {
        return '/';
    }
    return windows ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
}

// The same file: on Windows whatever the separators and the case.
bool samefile(std::string_view printed, std::string_view path)
{
    if (printed.size() != path.size() || path.empty()) {
        return false;
    }
    const bool windows = path.find('\\') != std::string_view::npos || (path.size() > 1 && path[1] == ':') ||
                         printed.find('\\') != std::string_view::npos;
    return std::equal(printed.begin(), printed.end(), path.begin(),
                      [windows](char a, char b) { return folded(a, windows) == folded(b, windows); });
}

// An error, the lines that led to it and its notes.
struct Told {
    Said error;
    std::vector<Said> context;
    std::vector<Said> notes;
};

std::vector<Told> errorsin(std::string_view output)
{
    std::vector<Told> errors;
    std::vector<Said> context;
    bool open = false; // the last error's notes may follow
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const Said line = said(output.substr(start, end - start));
        start = end + 1;
        switch (line.kind) {
        case Kind::error:
            errors.push_back({line, context, {}});
            context.clear();
            open = true;
            break;
        case Kind::note:
            if (open) {
                errors.back().notes.push_back(line);
            }
            break;
        case Kind::context:
            context.push_back(line);
            open = false;
            break;
        case Kind::other:
            if (!line.path.empty()) {
                context.clear();
                open = false;
            }
            break;
        }
    }
    return errors;
}

// A message without the option g++ names at its end for the warnings it
// makes errors, such as " [-fpermissive]": an option that a learner would
// only be tempted to give, when it is the code that is wrong.
std::string withoutoption(std::string_view message)
{
    const std::size_t at = message.rfind(" [-");
    if (at != std::string_view::npos && message.back() == ']') {
        message = message.substr(0, at);
    }
    return std::string(message);
}

// The output without the terminal's escape sequences that a compiler told
// to colour its words, or to mark links, writes among them: a control
// sequence (ESC [, up to a letter) and an operating system command (ESC ],
// up to BEL or ESC \\).
std::string withoutescapes(std::string_view output)
{
    std::string plain;
    plain.reserve(output.size());
    for (std::size_t at = 0; at < output.size(); ++at) {
        if (output[at] != '\033' || at + 1 == output.size()) {
            plain += output[at];
            continue;
        }
        if (output[at + 1] == '[') {
            at += 2;
            while (at < output.size() && (output[at] < '@' || output[at] > '~')) {
                ++at;
            }
        } else if (output[at + 1] == ']') {
            at += 2;
            while (at < output.size() && output[at] != '\a' &&
                   !(output[at] == '\033' && at + 1 < output.size() && output[at + 1] == '\\')) {
                ++at;
            }
            if (at < output.size() && output[at] == '\033') {
                ++at;
            }
        } else {
            ++at;
        }
    }
    return plain;
}

} // namespace
} // namespace compiled

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): two names of one file, either of which may be printed
std::optional<compiled::Error> compiled::firsterror(std::string_view output, std::string_view buildpath,
                                                    std::string_view learnername)
{
    const auto ours = [buildpath, learnername](const Said &line) {
        return samefile(line.path, buildpath) || samefile(line.path, learnername);
    };
    const std::string plainoutput = withoutescapes(output);
    for (const Told &told : errorsin(plainoutput)) {
        // The error's own line, else the first of the learner's lines that
        // led to it, else the first that a note names.
        const Said *at = ours(told.error) ? &told.error : nullptr;
        for (const std::vector<Said> *lines : {&told.context, &told.notes}) {
            const auto found = std::find_if(lines->begin(), lines->end(), ours);
            if (at == nullptr && found != lines->end()) {
                at = &*found;
            }
        }
        if (at == nullptr) {
            continue;
        }
        std::vector<std::string> lines{plain(told.error.text)};
        for (const Said &note : told.notes) {
            lines.push_back(plain(note.text));
        }
        Error error{std::string(learnername) + ":" + std::string(at->line), withoutoption(told.error.text),
                    "", ""};
        if (const Description *mistake = mistakeof(lines)) {
            error.sentence = mistake->sentence;
            error.section = mistake->section;
        }
        return error;
    }
    return std::nullopt;
}
