#include "runner/compiled.hpp"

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

// The mistakes that the course knows, each described once.  A new one is
// a new enumerator, a row in the same order below, and the words that
// tell it in each compiler's messages.
enum class Mistake : unsigned char {
    addressof,          // &x given to an int *&
    nullvalue,          // nullptr given to an int *&
    constpointer,       // a named int *const given to an int *&
    constreference,     // storing through an int *const &
    constint,           // an int * given to a const int *&
    fromconstint,       // a const int * given to an int *&
    pointertoreference, // int &*
    levels,             // a Node * where a Node ** is wanted, or the other way round
    uniqueptrcopy,      // a std::unique_ptr copied
    deletevalue,        // delete given what is no pointer, such as *ptr
    uniqueptrfromraw,   // a std::unique_ptr made from a raw pointer with =, returned or passed
};

struct Description {
    Mistake mistake;
    const char *sentence;
    const char *section;
};

constexpr const char *order = "lessons/1-memory.md, \"Write *&, not &*\"";
constexpr const char *binding = "lessons/5-binding.md, \"What binds to an int *&\"";
constexpr const char *parameters = "lessons/5-binding.md, \"Three more parameters\"";
constexpr const char *address = "lessons/3-copy-or-address.md, \"The pointer's address\"";
constexpr const char *freeing = "lessons/4-ownership.md, \"Freeing the old int\"";
constexpr const char *uniqueptr = "lessons/6-signature.md, \"std::unique_ptr\"";

// Each says what the code did, as the language sees it, and leaves the
// mending to the learner.
constexpr std::array descriptions = {
    Description{Mistake::addressof,
                "what is passed is a value made on the spot, such as &x, not a variable: a reference that is "
                "not const, such as int *&, must name a variable that it can store into",
                binding},
    Description{Mistake::nullvalue,
                "nullptr is a value, not a pointer variable, and not even an int *: an int *& must name a "
                "pointer variable that it can store into",
                binding},
    Description{Mistake::constpointer,
                "the pointer passed is itself const, an int *const, which may never be reseated: an int *& "
                "could reseat it, so it may not name it",
                binding},
    Description{Mistake::constreference,
                "through a reference to a const pointer, such as int *const &, a function may read the "
                "caller's pointer but never store into it",
                parameters},
    Description{Mistake::constint,
                "an int * is not a const int *: were a const int *& to name it, the function could store "
                "there the address of a const int, which the caller could then change",
                parameters},
    Description{Mistake::fromconstint,
                "a const int * is not an int *: through an int *& the function could change the int it "
                "points to, and that int may not be changed",
                binding},
    Description{Mistake::pointertoreference,
                "int &* would be a pointer to a reference, and there is none: a reference is not an object, "
                "and has no address of its own to point to.  A reference to a pointer is written *&, as in "
                "int *&",
                order},
    Description{Mistake::levels,
                "a pointer and the address of a pointer are different types, one * apart: here one is "
                "given, or stored, where the other is wanted",
                address},
    Description{Mistake::uniqueptrcopy,
                "a std::unique_ptr cannot be copied: it is the one owner of its block, and a copy would "
                "make two; it can only hand the block over",
                uniqueptr},
    Description{Mistake::deletevalue,
                "delete is given something that is not a pointer, such as *ptr, the int itself: it takes the "
                "pointer, the address that new gave, and frees what is there",
                freeing},
    Description{Mistake::uniqueptrfromraw,
                "a std::unique_ptr is never made from a raw pointer unasked: its constructor from one is "
                "explicit, and runs only when called by name, not for = ptr, nor for a raw pointer returned "
                "or passed where a std::unique_ptr is wanted",
                uniqueptr},
};

constexpr bool inorder()
{
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (static_cast<std::size_t>(descriptions.at(i).mistake) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inorder() && descriptions.back().mistake == Mistake::uniqueptrfromraw,
              "every mistake has its row, in the enum's order");

// The words that tell a mistake in a compiler's message and its notes, as
// plain() writes them: all of a row's words are there.  The first row that
// fits is the mistake, so a row that would also fit a more particular
// mistake comes after that mistake's rows.
struct Words {
    Mistake mistake = Mistake::addressof;
    std::array<std::string_view, 2> words; // an empty one is no condition
};

constexpr std::array rows = {
    // g++
    Words{Mistake::uniqueptrcopy, {"use of deleted function 'std::unique_ptr<", "(const std::unique_ptr<"}},
    Words{Mistake::deletevalue, {"argument given to 'delete', expected pointer", ""}},
    Words{Mistake::addressof,
          {"cannot bind non-const lvalue reference of type '", "*&' to an rvalue of type '"}},
    Words{Mistake::nullvalue, {"*&' to a value of type 'std::nullptr_t'", ""}},
    Words{Mistake::constint, {"reference of type 'const int*&' to 'int*' discards qualifiers", ""}},
    Words{Mistake::fromconstint, {"reference of type 'int*&' to 'const int*' discards qualifiers", ""}},
    Words{Mistake::constpointer, {"*&' to '", "*const' discards qualifiers"}},
    Words{Mistake::constreference, {"assignment of read-only reference '", ""}},
    Words{Mistake::pointertoreference, {"cannot declare pointer to '", "&'"}},
    // clang++, which says of a call only that no function matches, and why
    // in its notes
    Words{Mistake::uniqueptrcopy, {"call to deleted constructor of 'std::unique_ptr<", ""}},
    // (with libc++, whose std::unique_ptr has its copy deleted implicitly)
    Words{Mistake::uniqueptrcopy, {"call to implicitly-deleted copy constructor of 'std::unique_ptr<", ""}},
    Words{Mistake::uniqueptrcopy, {"selected deleted operator '='", "'std::unique_ptr<"}},
    Words{Mistake::deletevalue, {"cannot delete expression of type '", ""}},
    Words{Mistake::addressof, {"candidate function not viable: expects an lvalue for ", ""}},
    Words{Mistake::nullvalue, {"no known conversion from 'std::nullptr_t' to '", "&'"}},
    Words{Mistake::constint, {"no known conversion from 'int*' to 'const int*&'", ""}},
    Words{Mistake::fromconstint, {"no known conversion from 'const int*' to 'int*&'", ""}},
    Words{Mistake::constpointer, {"*const') would lose const qualifier", ""}},
    Words{Mistake::constreference, {"with const-qualified type '", "*const&'"}},
    Words{Mistake::pointertoreference, {"declared as a pointer to a reference of type '", ""}},
    // Visual C++: no compiler of it here, so these rows follow the texts
    // that its documentation gives of each error (C2280, C2664, C3892,
    // C2166, C2528, C2541), with types spelt as its examples spell them
    // ('int *').
    // Its nullptr is named either way, as the documentation shows neither.
    Words{Mistake::uniqueptrcopy, {"C2280: 'std::unique_ptr<", "attempting to reference a deleted function"}},
    Words{Mistake::deletevalue, {"C2541: ", "cannot delete objects that are not pointers"}},
    Words{Mistake::addressof, {"cannot convert argument ", "from 'int*' to 'int*&'"}},
    Words{Mistake::nullvalue, {"cannot convert argument ", "from 'nullptr' to '"}},
    Words{Mistake::nullvalue, {"cannot convert argument ", "from 'std::nullptr_t' to '"}},
    Words{Mistake::constint, {"cannot convert argument ", "from 'int*' to 'const int*&'"}},
    Words{Mistake::fromconstint, {"cannot convert argument ", "from 'const int*' to 'int*&'"}},
    Words{Mistake::constpointer, {"cannot convert argument ", "*const' to 'int*&'"}},
    Words{Mistake::constreference, {"C3892: '", "you cannot assign to a variable that is const"}},
    Words{Mistake::constreference, {"C2166: l-value specifies const object", ""}},
    Words{Mistake::pointertoreference, {"pointer to reference is illegal", ""}},
};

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

bool startswith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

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

// The messages as the rows above read them: the quotes of every locale as
// ', and types spelt one way, without spaces around * and &: g++ writes
// int* const&, clang++ int *const &.
std::string plain(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (startswith(text.substr(at), "\u2018") || startswith(text.substr(at), "\u2019")) {
            out += '\'';
            at += std::string_view("\u2018").size() - 1;
            continue;
        }
        const char c = text[at];
        if (c == ' ' && ((!out.empty() && (out.back() == '*' || out.back() == '&')) ||
                         (at + 1 < text.size() && (text[at + 1] == '*' || text[at + 1] == '&')))) {
            continue;
        }
        out += c;
    }
    return out;
}

// A pointer type as quoted, without the reference or const around it.
std::string_view pointertype(std::string_view type)
{
    for (bool cut = true; cut;) {
        cut = false;
        if (!type.empty() && type.back() == '&') {
            type.remove_suffix(1);
            cut = true;
        }
        if (type.size() > 5 && type.substr(type.size() - 5) == "const") {
            type.remove_suffix(5);
            cut = true;
        }
    }
    return type;
}

// What a line quotes, in order.
std::vector<std::string_view> quotes(std::string_view line)
{
    std::vector<std::string_view> quoted;
    for (std::size_t open = line.find('\''); open != std::string_view::npos;) {
        const std::size_t close = line.find('\'', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        quoted.push_back(line.substr(open + 1, close - open - 1));
        open = line.find('\'', close + 1);
    }
    return quoted;
}

// Whether a type as quoted is a pointer, const or not: int *, Node *const.
bool pointer(std::string_view type)
{
    type = pointertype(type);
    return !type.empty() && type.back() == '*' && type.find('(') == std::string_view::npos;
}

// Whether a line names, one after the other, two pointer types one *
// apart: Node * and Node **, int ** and int *.  Their names differ, so no
// row can hold them.
bool onelevelapart(std::string_view line)
{
    const std::vector<std::string_view> quoted = quotes(line);
    for (std::size_t i = 0; i + 1 < quoted.size(); ++i) {
        std::string_view fewer = pointertype(quoted[i]);
        std::string_view more = pointertype(quoted[i + 1]);
        if (fewer.size() > more.size()) {
            std::swap(fewer, more);
        }
        if (pointer(fewer) && more.size() == fewer.size() + 1 && startswith(more, fewer) &&
            more.back() == '*') {
            return true;
        }
    }
    return false;
}

// Whether a line names a raw pointer type and then, as what it was to
// become, a std::unique_ptr: int * and std::unique_ptr<int>, whatever the
// compiler's words around them, and however const the pointer is.
bool rawtouniqueptr(std::string_view line)
{
    const std::vector<std::string_view> quoted = quotes(line);
    for (std::size_t i = 0; i + 1 < quoted.size(); ++i) {
        std::string_view to = quoted[i + 1];
        if (startswith(to, "const ")) {
            to.remove_prefix(6);
        }
        if (pointer(quoted[i]) && startswith(to, "std::unique_ptr<")) {
            return true;
        }
    }
    return false;
}

// The mistake that an error's message and notes tell, if the course knows it.
const Description *mistakeof(const std::vector<std::string> &lines)
{
    std::string all;
    for (const std::string &line : lines) {
        all += line + "\n";
    }
    for (const Words &row : rows) {
        const bool fits = std::all_of(row.words.begin(), row.words.end(), [&all](std::string_view word) {
            return all.find(word) != std::string::npos;
        });
        if (fits) {
            return &descriptions.at(static_cast<std::size_t>(row.mistake));
        }
    }
    if (std::any_of(lines.begin(), lines.end(), rawtouniqueptr)) {
        return &descriptions.at(static_cast<std::size_t>(Mistake::uniqueptrfromraw));
    }
    if (std::any_of(lines.begin(), lines.end(), onelevelapart)) {
        return &descriptions.at(static_cast<std::size_t>(Mistake::levels));
    }
    return nullptr;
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
