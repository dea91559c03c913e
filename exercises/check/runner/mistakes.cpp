#include "runner/mistakes.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

// The helpers are in a namespace of compiled's own, as in compiled.cpp.
namespace compiled {
namespace {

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
                "not const, such as int *&, must name an object that it can store into (a variable, an "
                "array element, a member)",
                binding},
    Description{Mistake::nullvalue,
                "nullptr is a value, not a pointer variable, and not even an int *: an int *& must name a "
                "pointer object that it can store into",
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
                "points to, and that int may not be changed through a const int *",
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
                "explicit, and runs only where the code asks for it, as in owner(ptr), not for = ptr, nor "
                "for a raw pointer returned or passed where a std::unique_ptr is wanted",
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

} // namespace
} // namespace compiled

bool compiled::startswith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// The messages as the rows above read them: the quotes of every locale as
// ', and types spelt one way, without spaces around * and &: g++ writes
// int* const&, clang++ int *const &.
std::string compiled::plain(std::string_view text)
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

const compiled::Description *compiled::mistakeof(const std::vector<std::string> &lines)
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
