# What contributors build on top of the program: the tests, the sanitizer
# build, and the format, tidy and spelling checks.  Included only in
# developer mode.

# What the plain build defines: the learner's build must have no other target.
get_property(reseat_plain_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)

option(RESEAT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RESEAT_WINDOWS "Test a Windows build of the program, cross-compiled with MinGW-w64 and run under Wine" OFF)
# The Windows build tests the cross-built program alone: the native programs
# of the plain build are built only if asked for.
if(RESEAT_WINDOWS)
  foreach(target IN LISTS reseat_plain_targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endif()
if(RESEAT_SANITIZE)
  set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(reseat_settings INTERFACE ${sanitize})
  target_link_options(reseat_settings INTERFACE ${sanitize})
endif()

# Everything links with lld where the compiler can use it: in a fraction of
# GNU ld's time, and the tests link a checker for each case.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld RESEAT_LLD)
if(RESEAT_LLD)
  target_link_options(reseat_settings INTERFACE -fuse-ld=lld)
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
# The targets that developer mode adds, all of them, listed in a file for the
# tests once the whole project is read.
set(reseat_developer_targets_file ${PROJECT_BINARY_DIR}/developertargets.txt)
function(reseat_targets_under directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    reseat_targets_under(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()
function(reseat_list_developer_targets)
  reseat_targets_under(${PROJECT_SOURCE_DIR} targets)
  list(REMOVE_ITEM targets ${reseat_plain_targets})
  file(WRITE ${reseat_developer_targets_file} "${targets}")
endfunction()
cmake_language(DEFER CALL reseat_list_developer_targets)
# clang-tidy reads what the build makes: the precompiled headers and the
# headers it writes for the checks.  So tidy builds everything first, and
# runs as one command on a fresh configure.
function(reseat_tidy_after_the_build)
  if(TARGET tidy)
    reseat_targets_under(${PROJECT_SOURCE_DIR} targets)
    list(REMOVE_ITEM targets tidy format-check format-fix spell-check)
    add_dependencies(tidy ${targets})
  endif()
endfunction()
cmake_language(DEFER CALL reseat_tidy_after_the_build)
add_subdirectory(tests)
