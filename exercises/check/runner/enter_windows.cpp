// The child's side of a start on Windows: a check program started by the
// parent (parent_windows.cpp) with the arguments that name its check, its
// pipe and the run's token takes them, hides the token and runs the check.
// Apart from the parent's code, which never runs in a child.
#include "runner/parent.hpp"

#include "child/child.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

HANDLE channel =
    INVALID_HANDLE_VALUE; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the child's pipe

// Writes to the parent.
void send(const char *text, std::size_t length)
{
    DWORD written = 0;
    WriteFile(channel, text, static_cast<DWORD>(length), &written, nullptr);
}

// Wipes every copy of `token` in `text`, a string of the system's.
template <typename Letter> void wipe(Letter *text, std::string_view token)
{
    if (text == nullptr || token.empty()) {
        return;
    }
    for (Letter *at = text; *at != 0; ++at) { // NOLINT(*-pointer-arithmetic)
        std::size_t same = 0;
        while (same < token.size() &&
               at[same] == static_cast<Letter>(token[same])) { // NOLINT(*-pointer-arithmetic)
            ++same;
        }
        if (same == token.size()) {
            std::fill_n(at, same, static_cast<Letter>('-'));
        }
    }
}

} // namespace

void parent::enter(const std::vector<std::string_view> &arguments, const Checks &checks)
{
    // Started by runcheck(): run the check it names, and nothing else.  (The
    // fourth argument, the seconds after which a POSIX child ends itself,
    // has no use here: a child ends with the job it is in.)
    if ((arguments.size() == 5 || arguments.size() == 6) && arguments[0] == "--check") {
        channel =
            reinterpret_cast<HANDLE>(std::stoull(std::string(arguments[2]))); // NOLINT(*-reinterpret-cast)
        protocol::settoken(arguments[4]);
        // The token, kept, is wiped from the command line, where the
        // learner's code could read it.
        const std::string token(arguments[4]);
        wipe(GetCommandLineW(), token);
        wipe(GetCommandLineA(), token);
        wipe(const_cast<char *>(arguments[4].data()), token); // NOLINT(cppcoreguidelines-pro-type-const-cast)
        // A sixth names a call to replay.
        child::run(checks.at(std::stoul(std::string(arguments[1]))), send,
                   arguments.size() == 6 ? std::stoul(std::string(arguments[5])) : child::noreplay);
    }
}
