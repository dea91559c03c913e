// The report that reseat and its variants write, read back by the tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// Control characters made visible, so a failed comparison shows the bytes.
inline std::string shown(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        default: result += c;
        }
    }
    return '"' + result + '"';
}

// `text` as a terminal or a text-mode reader shows it: each carriage return
// and line feed one line feed.
inline std::string aslines(std::string_view text)
{
    std::string lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) != "\r\n") {
            lines += text[at];
        }
    }
    return lines;
}

// A digit of an address as the stream library and the debuggers write it:
// hexadecimal, in lower case.
inline bool ishex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The length of the address at the start of `text`, written as the stream
// library writes an untyped pointer: 0x, then lower-case hexadecimal digits
// without leading zeros.  0 if there is none.
inline std::size_t addresslength(std::string_view text)
{
    if (text.size() < 3 || text.substr(0, 2) != "0x" || text[2] == '0' || !ishex(text[2])) {
        return 0;
    }
    std::size_t length = 3;
    while (length < text.size() && ishex(text[length])) {
        ++length;
    }
    return length;
}

// The addresses in `text`, if it is `form` exactly with each "%p" of the form
// standing for one address; else nothing.
inline std::optional<std::vector<std::string>> match(std::string_view text, std::string_view form)
{
    std::vector<std::string> addresses;
    for (;;) {
        const auto mark = form.find("%p");
        const auto literal = form.substr(0, mark);
        if (text.substr(0, literal.size()) != literal) {
            return std::nullopt;
        }
        text.remove_prefix(literal.size());
        if (mark == std::string_view::npos) {
            return text.empty() ? std::optional(addresses) : std::nullopt;
        }
        const auto length = addresslength(text);
        if (length == 0) {
            return std::nullopt;
        }
        addresses.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
        form.remove_prefix(mark + 2);
    }
}

// The whole report, each %p one of its four addresses.
inline constexpr std::string_view form = "\n Before testfunc newptr is: %p\n"
                                         "\n inside fuct newptr is: %p"
                                         "\n inside fuct newptr changed to: %p\n"
                                         "\n Return from testfunc newptr is: %p\n";

// The four addresses of a report, in the order it shows them.
struct Addresses {
    std::string before;  // "Before testfunc newptr is: "
    std::string inside;  // "inside fuct newptr is: "
    std::string changed; // "inside fuct newptr changed to: "
    std::string after;   // "Return from testfunc newptr is: "
};

// The addresses, if `out` is the report exactly but for them; else nothing.
inline std::optional<Addresses> read(std::string_view out)
{
    const auto seen = match(out, form);
    if (!seen) {
        return std::nullopt;
    }
    return Addresses{seen->at(0), seen->at(1), seen->at(2), seen->at(3)};
}

} // namespace report
