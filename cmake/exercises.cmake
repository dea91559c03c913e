# The exercises, and how a checker of them is built.  Included by the
# project's CMakeLists.txt, which builds build/exercises, and by
# tests/checkers/, which builds the tests' checkers beside the project.

# The exercises, in lesson order: each has its file in exercises/, and its
# check in exercises/check/ and its solution in exercises/solutions/ under
# the same name.  The check of 1_swap is check::swapcheck, and so on.
set(RESEAT_EXERCISES 1_swap 2_pointertopointer 3_replace 4_binding 5_uniqueptr 6_pushback 7_removeall)

get_filename_component(RESEAT_EXERCISES_DIR ${CMAKE_CURRENT_LIST_DIR}/../exercises ABSOLUTE)

# Compiles the check of `exercise` against `file`, a version of that
# exercise, into the object library `target`.  Each check is a source of its
# own that includes the file named EXERCISE (in exercise.hpp), so that it
# can ask of the learner's functions what they accept, and call them only
# where they accept the call, rather than fail to compile.
#
# The check includes the exercise inside a namespace of its own, after the
# standard headers that an exercise may include (check/standard.hpp).  Those
# are compiled once, ahead of the checks: by the check named in
# RESEAT_EXERCISE_HEADERS_FROM, if set, whose options this one's must match,
# else by this one, for those after it.
function(reseat_exercise_check target exercise file)
  add_library(${target} OBJECT ${RESEAT_EXERCISES_DIR}/check/${exercise}.cpp)
  # The file is named in a header of the check's own, not on the command
  # line, where the compiler would take it to change the standard headers.
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}/exercise.hpp
       CONTENT "#define EXERCISE \"${file}\"\n")
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target})
  target_link_libraries(${target} PRIVATE exercises_headers)
  # The learner's code may follow a null pointer, and must crash as it would
  # without the sanitizers, for the checker to say so.  (Linked after the
  # settings, whose options come first.)
  if(RESEAT_SANITIZE)
    if(NOT TARGET exercises_crashes)
      add_library(exercises_crashes INTERFACE)
      target_compile_options(exercises_crashes INTERFACE -fno-sanitize=null)
    endif()
    target_link_libraries(${target} PRIVATE exercises_crashes)
  endif()
  if(RESEAT_EXERCISE_HEADERS_FROM)
    target_precompile_headers(${target} REUSE_FROM ${RESEAT_EXERCISE_HEADERS_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${RESEAT_EXERCISES_DIR}/check/standard.hpp)
  endif()
endfunction()

# Makes the executable `target`, a checker: the runner, and the check of
# each exercise, compiled against the file given for it or, for an exercise
# given none, as shipped.  The check of an exercise given a file is the
# object library <target>_<exercise>.
# Usage: reseat_checker(<target> [<exercise> <file>]...)
function(reseat_checker target)
  add_executable(${target})
  target_link_libraries(${target} PRIVATE exercises_runner)
  set(files ${ARGN})
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    list(FIND files ${exercise} at)
    if(at EQUAL -1)
      target_link_libraries(${target} PRIVATE exercises_check_${exercise})
    else()
      math(EXPR at "${at} + 1")
      list(GET files ${at} file)
      reseat_exercise_check(${target}_${exercise} ${exercise} ${file})
      target_link_libraries(${target} PRIVATE ${target}_${exercise})
      if(NOT RESEAT_EXERCISE_HEADERS_FROM)
        set(RESEAT_EXERCISE_HEADERS_FROM ${target}_${exercise})
      endif()
    endif()
  endforeach()
endfunction()
