# CMakePresets.json is read by every IDE the README names: its schema
# version is 3 at most, which Visual Studio 2019 16.10 and later, every
# release of VS Code's CMake Tools, CLion and CMake 3.21 or later read.
# Usage: cmake -DPRESETS=CMakePresets.json -P presets.cmake
cmake_minimum_required(VERSION 3.22)
file(READ ${PRESETS} presets)
string(JSON version GET "${presets}" version)
if(version GREATER 3)
  message(FATAL_ERROR "${PRESETS} is schema version ${version}: some IDEs read version 3 at most")
endif()
string(JSON minimum ERROR_VARIABLE none GET "${presets}" cmakeMinimumRequired minor)
if(minimum GREATER 22)
  message(FATAL_ERROR "${PRESETS} asks for CMake 3.${minimum}, more than the project itself (3.22)")
endif()
