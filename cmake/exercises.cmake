# The exercises, and how a checker of them is built.  Included by the
# project's CMakeLists.txt, which builds build/exercises, and by
# tests/checkers/, which builds the tests' checkers beside the project.

# The exercises, in lesson order: each has its file in exercises/, and its
# check in exercises/check/ and its solution in exercises/solutions/ under
# the same name.  The check of 1_swap is check::swapcheck, and so on.
set(RESEAT_EXERCISES 1_swap 2_pointertopointer 3_replace 4_binding 5_uniqueptr 6_pushfront 7_removefirst)

get_filename_component(RESEAT_EXERCISES_DIR ${CMAKE_CURRENT_LIST_DIR}/../exercises ABSOLUTE)

# Compiles into `target` the check of `exercise` against `file`, a version
# of that exercise.  Each check is a source of its own that includes the file
# named EXERCISE, so that it can ask of the learner's functions what they
# accept, and call them only where they accept the call, rather than fail to
# compile.  The file comes from a property of the target's, so that one
# check is compiled against as many files as there are targets.
function(reseat_exercise_check target exercise file)
  set(check ${RESEAT_EXERCISES_DIR}/check/${exercise}.cpp)
  target_sources(${target} PRIVATE ${check})
  target_link_libraries(${target} PRIVATE exercises_headers)
  set_property(TARGET ${target} PROPERTY RESEAT_EXERCISE_${exercise} ${file})
  set_property(SOURCE ${check} TARGET_DIRECTORY ${target} PROPERTY
    COMPILE_DEFINITIONS "EXERCISE=\"$<TARGET_PROPERTY:RESEAT_EXERCISE_${exercise}>\"")
endfunction()

# Makes the executable `target`, a checker: the runner, and the check of
# each exercise, compiled against the file given for it or, for an exercise
# given none, as shipped: build/exercises' own object of that check.
# Usage: reseat_checker(<target> [<exercise> <file>]...)
function(reseat_checker target)
  add_executable(${target})
  target_link_libraries(${target} PRIVATE exercises_runner)
  set(files ${ARGN})
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    list(FIND files ${exercise} at)
    if(NOT at EQUAL -1)
      math(EXPR at "${at} + 1")
      list(GET files ${at} file)
      reseat_exercise_check(${target} ${exercise} ${file})
    else()
      target_sources(${target} PRIVATE
        "$<FILTER:$<TARGET_OBJECTS:exercises>,INCLUDE,/check/${exercise}\\.cpp\\.o(bj)?$>")
    endif()
  endforeach()
endfunction()
