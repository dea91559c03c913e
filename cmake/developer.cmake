# What contributors build on top of the program: the tests, the sanitizer
# build, and the format, tidy and spelling checks.  Included only in
# developer mode.

option(RESEAT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RESEAT_WINDOWS "Test a Windows build of the program, cross-compiled with MinGW-w64 and run under Wine" OFF)
if(RESEAT_SANITIZE)
  set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(reseat_settings INTERFACE ${sanitize})
  target_link_options(reseat_settings INTERFACE ${sanitize})
endif()

# clang-tidy reads every file's compile command from the compile database.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The checks of the sources and the prose, in cmake/checks.cmake, each run
# only where its program is installed.
function(reseat_check target check program)
  if(${program})
    add_custom_target(${target}
      COMMAND ${CMAKE_COMMAND} -DCHECK=${check} -DPROGRAM=${${program}} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
              -DBUILD_DIR=${PROJECT_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/checks.cmake
      VERBATIM)
  endif()
endfunction()
find_program(CLANG_FORMAT_PROGRAM clang-format)
find_program(CLANG_TIDY_PROGRAM clang-tidy)
find_program(CODESPELL_PROGRAM codespell)
reseat_check(format-check format CLANG_FORMAT_PROGRAM)
reseat_check(format-fix format-fix CLANG_FORMAT_PROGRAM)
reseat_check(tidy tidy CLANG_TIDY_PROGRAM)
reseat_check(spell-check spelling CODESPELL_PROGRAM)

enable_testing()
add_subdirectory(tests)

