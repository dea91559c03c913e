// The standard headers that an exercise may include, included by every check
// before the exercise.  A check includes its exercise inside a namespace of
// its own, where a standard header cannot be included for the first time:
// one that is already included is skipped there.  The build compiles this
// header once, ahead of the checks, so that it costs the learner's edit and
// build nothing.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
