// The child's side of a start on POSIX systems: a check program started by
// the parent (parent_posix.cpp) with the arguments that name its check, its
// pipe, its time and the run's token takes them, sets its own limits and
// runs the check.  Apart from the parent's code, which never runs in a child.
#include "runner/parent.hpp"

#include "child/child.hpp"

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

int childpipe = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the child's end of its pipe

// Writes to the parent, all of it, or as much as the pipe takes.
void send(const char *text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(childpipe, text, length);
        if (written <= 0) {
            return;
        }
        text += written; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        length -= static_cast<std::size_t>(written);
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define RESEAT_PARENT_ASAN 1 // NOLINT(cppcoreguidelines-macro-usage): tested by #if
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESEAT_PARENT_ASAN 1 // NOLINT(cppcoreguidelines-macro-usage): tested by #if
#endif
#endif

// The child's own limits, set before the check starts, the same whatever
// the checker was started with.
void box()
{
    // A stack of a fixed size: under `ulimit -s unlimited`, a recursion that
    // never ends would fill the memory before it overflowed.
    constexpr rlim_t stack = rlim_t{8} << 20;
    rlimit limit{};
    getrlimit(RLIMIT_STACK, &limit);
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? stack : std::min(stack, limit.rlim_max);
    setrlimit(RLIMIT_STACK, &limit);
    // No process of its own: nothing an exercise asks for starts one.  (The
    // system lets root's start all the same: they are in the child's group,
    // and end with it.)
    const rlimit none{0, 0};
    setrlimit(RLIMIT_NPROC, &none);
#ifndef RESEAT_PARENT_ASAN
    // Memory far beyond what any exercise needs, and no more: past it, an
    // allocation fails at once, and the call runs out of memory.
    // (AddressSanitizer maps far more than this for itself.)
    constexpr rlim_t data = rlim_t{512} << 20;
    getrlimit(RLIMIT_DATA, &limit);
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > data) {
        limit.rlim_cur = data;
        setrlimit(RLIMIT_DATA, &limit);
    }
#endif
#ifdef __linux__
    // Should the checker die without killing it, it dies too.
    prctl(PR_SET_PDEATHSIG, SIGKILL); // NOLINT(cppcoreguidelines-pro-type-vararg)
#endif
}

} // namespace

void parent::enter(const std::vector<std::string_view> &arguments, const Checks &checks)
{
    // Started by runcheck(): run the check it names, and nothing else.
    if ((arguments.size() == 5 || arguments.size() == 6) && arguments[0] == "--check") {
        childpipe = std::stoi(std::string(arguments[2]));
        protocol::settoken(arguments[4]);
        // The token, kept, is wiped from the arguments, where the learner's
        // code could read it (/proc/self/cmdline, say).
        std::fill_n(const_cast<char *>(arguments[4].data()), // NOLINT(cppcoreguidelines-pro-type-const-cast)
                    arguments[4].size(), '-');
        box();
        // Should the checker be killed before it kills an endless child, the
        // child ends by itself soon after the limit.
        alarm(static_cast<unsigned>(std::stoul(std::string(arguments[3]))));
        // A sixth names a call to replay.
        child::run(checks.at(std::stoul(std::string(arguments[1]))), send,
                   arguments.size() == 6 ? std::stoul(std::string(arguments[5])) : child::noreplay);
    }
}
