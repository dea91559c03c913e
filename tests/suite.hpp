// What the two test programs share beyond running programs: how long counts
// as waiting, and how a table's cases are named.
#pragma once

#include <chrono>
#include <string>

namespace suite {

// How long a program must go on running to count as waiting.  One that
// wrongly ends does so well within it, and one that rightly waits passes
// however slow the machine, so it never makes a test flaky.  Checks that a
// program does end use the harness's much longer limit instead.
inline constexpr std::chrono::milliseconds moment{300};

// Names each case of a table after its `name` field.
inline constexpr auto byname = [](const auto &info) { return std::string(info.param.name); };

} // namespace suite
