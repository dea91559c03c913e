# What contributors build on top of the program: the tests, the sanitizer
# build, and the format and tidy checks.  Included only in developer mode.

option(RESEAT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RESEAT_WINDOWS "Test a Windows build of the program, cross-compiled with MinGW-w64 and run under Wine" OFF)
# The Windows build's tests run the cross-built checkers; nothing runs these.
if(RESEAT_WINDOWS)
  set_target_properties(exercises exercises_runner exercises_checks PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
if(RESEAT_SANITIZE)
  set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(reseat_settings INTERFACE ${sanitize})
  target_link_options(reseat_settings INTERFACE ${sanitize})
endif()

# clang-tidy reads every file's compile command from the compile database.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

file(GLOB_RECURSE reseat_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/examples/*.cpp
  ${PROJECT_SOURCE_DIR}/exercises/*.cpp ${PROJECT_SOURCE_DIR}/exercises/*.hpp
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.hpp)
find_program(CLANG_FORMAT_PROGRAM clang-format)
if(CLANG_FORMAT_PROGRAM)
  add_custom_target(format-check
    COMMAND ${CLANG_FORMAT_PROGRAM} --dry-run --Werror ${reseat_sources} VERBATIM)
  add_custom_target(format-fix COMMAND ${CLANG_FORMAT_PROGRAM} -i ${reseat_sources} VERBATIM)
endif()
find_program(CLANG_TIDY_PROGRAM clang-tidy)
if(CLANG_TIDY_PROGRAM)
  # Headers are checked through the files that include them; the mistakes
  # are snippets that no target builds, so they have no compile command.  The
  # exercises and their solutions are compiled only inside their checks, and
  # clang-tidy gives each the compile command of a source beside it; the
  # wrong attempts at them, under tests/, are wrong on purpose.
  list(FILTER reseat_sources INCLUDE REGEX "\\.cpp$")
  list(FILTER reseat_sources EXCLUDE REGEX "/examples/mistakes/|/tests/exercises/")
  add_custom_target(tidy
    COMMAND ${CMAKE_COMMAND} -DCLANG_TIDY=${CLANG_TIDY_PROGRAM} -DBUILD_DIR=${PROJECT_BINARY_DIR}
            "-DSOURCES=${reseat_sources}" -P ${CMAKE_CURRENT_LIST_DIR}/tidy.cmake
    VERBATIM)
endif()

enable_testing()
add_subdirectory(tests)

