#pragma once
#include <optional>
#include <string>
#include <string_view>
namespace compiled {
struct Error {
    std::string where;
    std::string message;
    std::string sentence;
    std::string section;
};
std::optional<Error> firsterror(std::string_view output, std::string_view buildpath, std::string_view learnername);
} // namespace compiled
