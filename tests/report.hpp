// The report that reseat and its variants write, read back by the tests.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>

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

// An address as the stream library writes an untyped pointer: 0x, then
// lower-case hexadecimal digits without leading zeros.
inline const std::string address = "(0x[1-9a-f][0-9a-f]*)";

// The four addresses of a report, in the order it shows them.
struct Addresses {
    std::string before;  // "Before testfunc newptr is: "
    std::string inside;  // "inside fuct newptr is: "
    std::string changed; // "inside fuct newptr changed to: "
    std::string after;   // "Return from testfunc newptr is: "
};

// The addresses, if `out` is the report exactly but for them; else nothing.
inline std::optional<Addresses> read(const std::string &out)
{
    static const std::regex report("\n Before testfunc newptr is: " + address + "\n" +
                                   "\n inside fuct newptr is: " + address +
                                   "\n inside fuct newptr changed to: " + address + "\n" +
                                   "\n Return from testfunc newptr is: " + address + "\n");
    std::smatch match;
    if (!std::regex_match(out, match, report)) {
        return std::nullopt;
    }
    return Addresses{match[1], match[2], match[3], match[4]};
}

} // namespace report
