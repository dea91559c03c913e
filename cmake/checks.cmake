# The contributors' checks of the project's files.  The files are listed when
# a check runs, not when the build is configured, so that a new file is
# checked at once and no build has to look for new files first.
# Usage: cmake -DCHECK=format|format-fix|tidy|spelling -DPROGRAM=... -DSOURCE_DIR=... [-DBUILD_DIR=...]
#              -P checks.cmake

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CHECK} found problems")
  endif()
endfunction()

file(GLOB_RECURSE sources
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/examples/*.cpp
  ${SOURCE_DIR}/exercises/*.cpp ${SOURCE_DIR}/exercises/*.hpp
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.hpp)
# The learner's versions that build/exercises reset kept are the learner's:
# no check reads them, and format-fix leaves them as they are.
list(FILTER sources EXCLUDE REGEX "/exercises/[^/]*\\.saved[0-9]*\\.cpp$")

if(CHECK STREQUAL "format")
  run(${PROGRAM} --dry-run --Werror ${sources})
elseif(CHECK STREQUAL "format-fix")
  run(${PROGRAM} -i ${sources})
elseif(CHECK STREQUAL "spelling")
  # The prose and the comments, wherever they are; the words that are the
  # program's own are in .codespellrc, which codespell reads from here.
  file(GLOB prose LIST_DIRECTORIES false
    ${SOURCE_DIR}/*.md ${SOURCE_DIR}/lessons/*.md ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/CMakePresets.json
    ${SOURCE_DIR}/.ci/*
    ${SOURCE_DIR}/.clang-* ${SOURCE_DIR}/.codespellrc ${SOURCE_DIR}/.gitignore ${SOURCE_DIR}/cmake/*
    ${SOURCE_DIR}/tests/CMakeLists.txt ${SOURCE_DIR}/tests/*.cmake ${SOURCE_DIR}/tests/*.in
    ${SOURCE_DIR}/tests/*/CMakeLists.txt ${SOURCE_DIR}/tests/*/*.cmake ${SOURCE_DIR}/exercises/check/programs/*.in)
  run(${PROGRAM} ${prose} ${sources})
elseif(CHECK STREQUAL "tidy")
  if(NOT EXISTS "${BUILD_DIR}/compile_commands.json")
    message(FATAL_ERROR
      "tidy needs ${BUILD_DIR}/compile_commands.json, which only the Makefile and Ninja generators "
      "write. Configure with one of them, or run: cmake --build --preset clang --target tidy")
  endif()
  # Headers are checked through the files that include them: every header of
  # this source tree, and none outside it (the build directory included,
  # wherever the tree is).  The mistakes are snippets that no target builds,
  # so they have no compile command.  The exercises and their solutions are
  # compiled only inside their checks, and clang-tidy gives each the compile
  # command of a source beside it; the wrong attempts at them, under tests/,
  # and the cases that include them, are wrong on purpose, as are the errors
  # that compiled_test has the compilers find (tests/compileerrors/).  The
  # checker's Windows code is compiled only by the Windows build.
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  # Each exercise's check is instantiated by a source the build writes.
  file(GLOB instances ${BUILD_DIR}/exercises_include/check_*.cpp)
  list(APPEND sources ${instances})
  list(FILTER sources EXCLUDE REGEX "/examples/mistakes/|/tests/attempts/|/tests/cases/|/tests/compileerrors/|_windows\\.cpp$")
  string(REGEX REPLACE "[][.*+?^$(){}|\\\\]" "\\\\\\0" tree "${SOURCE_DIR}")
  # One clang-tidy per file, as many at once as there are processors: each
  # file takes seconds, and they are independent.
  list(JOIN sources "\n" list)
  file(WRITE ${BUILD_DIR}/tidy-sources.txt "${list}\n")
  cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
  run(xargs -a ${BUILD_DIR}/tidy-sources.txt -d "\n" -P ${jobs} -n 1
      ${PROGRAM} -p ${BUILD_DIR} --quiet --warnings-as-errors=*
      "--header-filter=^${tree}/(src|examples|exercises|tests)/")
else()
  message(FATAL_ERROR "no check named '${CHECK}'")
endif()
