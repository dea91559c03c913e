// The rest of the parent's side on POSIX systems (parent.hpp): the checks
// run side by side, and what the checker asks of the system besides its
// children: whether its output is a terminal, its own file, and the lock
// that two checkers of one build take turns with.
#include "runner/parent.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace {

// Calls `task(i)` for each i below `count`, each in a thread of its own, and
// waits for them all.
template <typename Task> void sidebyside(std::size_t count, Task task)
{
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        threads.emplace_back(task, i);
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
}

} // namespace

std::vector<run::Result> parent::runall(const std::vector<Check> &checks, std::chrono::milliseconds limit)
{
    // Each child is collected by a thread of its own, so that a slow or
    // endless one holds up none of the others, and the time limit of each
    // counts from its own start.
    std::vector<run::Result> runs(checks.size());
    sidebyside(checks.size(), [&runs, &checks, limit](std::size_t i) {
        runs.at(i) = runcheck(checks.at(i).program, checks.at(i).index, limit);
    });
    return runs;
}

bool parent::terminal()
{
    return isatty(STDOUT_FILENO) != 0;
}

std::string parent::ownfile()
{
#ifdef __APPLE__
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) {
        return {};
    }
    return path.c_str();
#else
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(
        length > 0 && static_cast<std::size_t>(length) < path.size() ? static_cast<std::size_t>(length) : 0);
    return path;
#endif
}

parent::Lock::Lock(const std::string &file)
    // Closed in any program started, which would otherwise hold the lock as
    // long as it runs.
    : fd_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) // NOLINT(cppcoreguidelines-pro-type-vararg)
{
    while (fd_ != -1 && flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

parent::Lock::~Lock()
{
    if (fd_ != -1) {
        close(fd_); // which lets the lock go
    }
}
