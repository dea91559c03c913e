# The exercises, and how a checker of them is built.  Included by the
# project's CMakeLists.txt, which builds build/exercises, and by
# tests/checkers/, which builds the tests' checkers beside the project.

# The exercises, in lesson order: each has its file in exercises/, and its
# check in exercises/check/ and its solution in exercises/solutions/ under
# the same name.  The check of 1_swap is check::swapcheck, and so on.
set(RESEAT_EXERCISES 1_swap 2_pointertopointer 3_replace 4_binding 5_uniqueptr 6_pushback 7_removeall)

get_filename_component(RESEAT_EXERCISES_DIR ${CMAKE_CURRENT_LIST_DIR}/../exercises ABSOLUTE)

# Compiles into the checker `target` the check of `exercise` against `file`,
# a version of that exercise.  Each check is a source of its own that
# includes the file named EXERCISE, so that it can ask of the learner's
# functions what they accept, and call them only where they accept the call,
# rather than fail to compile.  The file is named in a header that the build
# writes for the checker, exercise_<exercise>.hpp, not on the command line,
# where the compiler would take it to change the standard headers.
#
# The check includes the exercise inside a namespace of its own, after the
# standard headers that an exercise may include (check/standard.hpp), which
# reseat_checker() has compiled once for all the checks.
function(reseat_exercise_check target exercise file)
  target_sources(${target} PRIVATE ${RESEAT_EXERCISES_DIR}/check/${exercise}.cpp)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/checkers/${target}/exercise_${exercise}.hpp
       CONTENT "#define EXERCISE \"${file}\"\n")
endfunction()

# What a check is compiled with, given to `target`: the checker's headers
# and settings, and under the sanitizers the crash of the learner's code on a
# null pointer, as it would crash without them, for the checker to say so.
# (Linked after the settings, whose options come first.)
function(reseat_exercise_options target)
  target_link_libraries(${target} PRIVATE exercises_headers)
  if(RESEAT_SANITIZE)
    if(NOT TARGET exercises_crashes)
      add_library(exercises_crashes INTERFACE)
      target_compile_options(exercises_crashes INTERFACE -fno-sanitize=null)
    endif()
    target_link_libraries(${target} PRIVATE exercises_crashes)
  endif()
endfunction()

# Makes the executable `target`, a checker: the runner, and the check of
# each exercise, compiled against the file given for it or, for an exercise
# given none, as shipped: build/exercises' own object of that check.  The
# standard headers are compiled for the checks by the checker named in
# RESEAT_EXERCISE_HEADERS_FROM, if set, whose options this one's must match,
# else by this one.
# Usage: reseat_checker(<target> [<exercise> <file>]...)
function(reseat_checker target)
  add_executable(${target})
  target_link_libraries(${target} PRIVATE exercises_runner)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/checkers/${target})
  reseat_exercise_options(${target})
  set(files ${ARGN})
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    list(FIND files ${exercise} at)
    if(at EQUAL -1)
      target_sources(${target} PRIVATE
        "$<FILTER:$<TARGET_OBJECTS:exercises>,INCLUDE,/check/${exercise}\\.cpp\\.o(bj)?$>")
      add_dependencies(${target} exercises)
    else()
      math(EXPR at "${at} + 1")
      list(GET files ${at} file)
      reseat_exercise_check(${target} ${exercise} ${file})
    endif()
  endforeach()
  if(RESEAT_EXERCISE_HEADERS_FROM)
    target_precompile_headers(${target} REUSE_FROM ${RESEAT_EXERCISE_HEADERS_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${RESEAT_EXERCISES_DIR}/check/standard.hpp)
  endif()
endfunction()
