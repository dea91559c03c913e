// Text cut at each separator, as the protocol's records and the drawings'
// descriptions are: "a|b|" is "a", "b" and "".
#pragma once

#include <string_view>
#include <vector>

namespace strings {

inline std::vector<std::string_view> split(std::string_view text, char separator)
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

} // namespace strings
