# The exercises, and how a checker of them is built.  Included by the
# project's CMakeLists.txt, which defines build/exercises with
# reseat_add_exercises_checker(), at the end, and by tests/checkers/, which
# builds the tests' checkers beside the project.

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

# Defines build/exercises, the targets it is made of, and what every other
# checker shares with it: the checks' declarations and the checker's table,
# written from RESEAT_EXERCISES; the runner; and the standard headers that
# the checks include, compiled once.  A macro, so that the variables it sets
# (RESEAT_EXERCISE_HEADERS_FROM) reach the tests' checkers.
macro(reseat_add_exercises_checker)
  # The checks' declarations and the checker's table, from the list.
  set(declarations "")
  set(table "")
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    string(REGEX REPLACE "^[0-9]+_" "" name ${exercise})
    string(APPEND declarations "Verdict ${name}check();\nconst char *${name}source();\n")
    string(APPEND table "    Exercise{\"exercises/${exercise}.cpp\", ${name}check, ${name}source},\n")
  endforeach()
  list(LENGTH RESEAT_EXERCISES count)
  configure_file(${RESEAT_EXERCISES_DIR}/check/checks.hpp.in include/checks.hpp @ONLY)
  configure_file(${RESEAT_EXERCISES_DIR}/check/exercises.hpp.in include/exercises.hpp @ONLY)
  add_library(exercises_headers INTERFACE)
  target_include_directories(exercises_headers INTERFACE ${RESEAT_EXERCISES_DIR}/check ${PROJECT_BINARY_DIR}/include)
  target_link_libraries(exercises_headers INTERFACE reseat_settings)
  # Starting, waiting for and killing a child is written once per platform.
  if(WIN32)
    set(platform windows)
  else()
    set(platform posix)
  endif()
  add_library(exercises_runner OBJECT
    ${RESEAT_EXERCISES_DIR}/check/main.cpp ${RESEAT_EXERCISES_DIR}/check/judge.cpp
    ${RESEAT_EXERCISES_DIR}/check/protocol.cpp ${RESEAT_EXERCISES_DIR}/check/child.cpp
    ${RESEAT_EXERCISES_DIR}/check/heap.cpp ${RESEAT_EXERCISES_DIR}/check/child_${platform}.cpp)
  target_link_libraries(exercises_runner PUBLIC exercises_headers)
  # Where no compile database lists each source, and no test links one of
  # them alone (as in the learner's build, which the developer mode's tools
  # and tests do not read), the runner compiles as one unit, in a third of
  # the time.
  if(NOT CMAKE_EXPORT_COMPILE_COMMANDS AND NOT RESEAT_DEVELOPER_MODE)
    set_target_properties(exercises_runner PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  endif()
  # The standard headers that the checks include, compiled once for
  # build/exercises and every other checker compiled with the same options, in
  # a target of their own, so that they compile while the runner does.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/standard.cpp
       CONTENT "// The checks' standard headers, compiled ahead of the checks.\n")
  add_library(exercises_standard OBJECT ${PROJECT_BINARY_DIR}/include/standard.cpp)
  reseat_exercise_options(exercises_standard)
  target_precompile_headers(exercises_standard PRIVATE ${RESEAT_EXERCISES_DIR}/check/standard.hpp)
  set(RESEAT_EXERCISE_HEADERS_FROM exercises_standard)
  set(shipped "")
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    list(APPEND shipped ${exercise} ${RESEAT_EXERCISES_DIR}/${exercise}.cpp)
  endforeach()
  reseat_checker(exercises ${shipped})
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    # Listed, not compiled on their own, so that IDEs show the files to edit.
    target_sources(exercises PRIVATE ${RESEAT_EXERCISES_DIR}/${exercise}.cpp)
    set_source_files_properties(${RESEAT_EXERCISES_DIR}/${exercise}.cpp PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
endmacro()
