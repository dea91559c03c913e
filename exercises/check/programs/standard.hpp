// The standard headers that the checks include, and those an exercise most
// likely includes (<iostream>, to print as it runs), compiled once, ahead
// of the checks, so that they cost the learner's edit and build nothing.
// A check includes its exercise inside a namespace of its own, where a
// standard header cannot be included for the first time: the header the
// build writes for the exercise includes those that the exercise includes
// before it (cmake/exercisefile.cmake), so any other is parsed with each
// build of its check instead.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
