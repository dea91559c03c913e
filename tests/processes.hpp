// Whether processes that a test's program started have ended, found by a
// mark in their environment, which what they start inherits: for the tests
// that no process of a check outlives it.  Linux only (/proc).
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

namespace processes {

// Whether a process whose environment holds `mark` is running.  (An ended
// one that no one has collected yet shows no environment.)
inline bool running(const std::string &mark)
{
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream file(entry.path() / "environ", std::ios::binary);
        const std::string environment((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        if (environment.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Whether one is still running after `within`: a kill is sent as a check
// ends, and the processes go a moment later.
inline bool outlive(const std::string &mark, std::chrono::milliseconds within = std::chrono::seconds(2))
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (running(mark) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return running(mark);
}

} // namespace processes
