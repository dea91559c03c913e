#include "compiled.hpp"
std::optional<compiled::Error> compiled::firsterror(std::string_view output, std::string_view buildpath, std::string_view learnername)
{
    const std::size_t at = output.find(buildpath);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t end = output.find('\n', at);
    return Error{std::string(learnername), std::string(output.substr(at, end - at)), "", ""};
}
