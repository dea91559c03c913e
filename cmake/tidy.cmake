# Runs clang-tidy on SOURCES, with the compile commands of the build in BUILD_DIR.
# Usage: cmake -DCLANG_TIDY=... -DBUILD_DIR=... "-DSOURCES=a.cpp;b.cpp" -P tidy.cmake
if(NOT EXISTS "${BUILD_DIR}/compile_commands.json")
  message(FATAL_ERROR
    "tidy needs ${BUILD_DIR}/compile_commands.json, which only the Makefile and Ninja generators "
    "write. Configure with one of them, or run: cmake --build --preset clang --target tidy")
endif()
execute_process(
  COMMAND ${CLANG_TIDY} -p ${BUILD_DIR} --quiet --warnings-as-errors=* ${SOURCES}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "clang-tidy found problems")
endif()
