# The checkers that the Exercises.* tests run: one per attempt in the table
# of tests/attempts/cases.cmake, with that attempt at its exercise;
# exercises_solved, with every solution; and exercises_firstsolved, with the
# first.  Included by tests/CMakeLists.txt,
# which defines the checkers in a native build and runs them, and by
# tests/checkers/, which defines them for the Windows build.
get_filename_component(reseat_tests_dir ${CMAKE_CURRENT_LIST_DIR} ABSOLUTE)
include(${reseat_tests_dir}/attempts/cases.cmake)

# Reads row `index` of the table into case_name, case_exercise,
# case_verdict, case_hint and case_output, and the case's version of the
# exercise into case_file and its checker's name into case_checker.  The
# exercise as shipped is build/exercises' (case_file ""), and its solution
# exercises_solved's (case_file "" too), checked alone as any case is.
macro(reseat_read_case index)
  list(SUBLIST RESEAT_EXERCISE_CASES ${index} 5 case_row)
  list(GET case_row 0 case_name)
  list(GET case_row 1 case_exercise)
  list(GET case_row 2 case_verdict)
  list(GET case_row 3 case_hint)
  list(GET case_row 4 case_output)
  if(NOT case_exercise IN_LIST RESEAT_EXERCISES OR NOT case_verdict MATCHES "^(not )?done$")
    message(FATAL_ERROR "tests/attempts/cases.cmake: the row of ${case_name} is not "
                        "case, exercise, verdict, hint, output: ${case_row}")
  endif()
  string(REGEX REPLACE "^[^.]*\\." "" case_version ${case_name})
  string(REPLACE "." "_" case_checker exercises_${case_name})
  if(case_version STREQUAL "Shipped")
    set(case_file "")
    set(case_checker exercises)
  elseif(case_version STREQUAL "Solved")
    set(case_file "")
    set(case_checker exercises_solved)
  else()
    string(TOLOWER ${case_version} case_version)
    set(case_file ${reseat_tests_dir}/attempts/${case_exercise}/${case_version}.cpp)
  endif()
endmacro()

# The pieces of `exercise`'s answer, from RESEAT_EXERCISE_ANSWERS, into `variable`.
function(reseat_answers exercise variable)
  list(FIND RESEAT_EXERCISE_ANSWERS ${exercise} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "tests/attempts/cases.cmake: no answers listed for ${exercise}")
  endif()
  math(EXPR at "${at} + 1")
  list(GET RESEAT_EXERCISE_ANSWERS ${at} answers)
  set(${variable} "${answers}" PARENT_SCOPE)
endfunction()

list(LENGTH RESEAT_EXERCISE_CASES length)
math(EXPR reseat_case_last "${length} - 5")
math(EXPR remainder "${length} % 5")
if(NOT remainder EQUAL 0)
  message(FATAL_ERROR "tests/attempts/cases.cmake: the table has ${length} cells, not five a row")
endif()

# Defines the checkers of the cases, of the first exercise solved and of
# every solution.
function(reseat_case_checkers)
  # What the attempts need besides what every check gets (which lets them
  # follow a null pointer in the sanitizer build, as a learner's code may):
  # one deletes what malloc made, as a learner's may, which g++ sees too.
  add_library(exercises_attempt INTERFACE)
  target_compile_options(exercises_attempt INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-mismatched-new-delete>)
  # Each case's checker has its own version of one exercise, and shares the
  # runner and the other exercises' checks with build/exercises.  Its check
  # is compiled without optimisation or debug information, since it runs
  # once and is never debugged, and out of the compile database: it is wrong
  # on purpose, no business of clang-tidy's, which reads each check through
  # the source as shipped.
  # Compiled with other options than the build's, the cases' checks share
  # standard headers compiled by the first of them.
  set(shared ${RESEAT_EXERCISE_HEADERS_FROM})
  set(RESEAT_EXERCISE_HEADERS_FROM "")
  foreach(index RANGE 0 ${reseat_case_last} 5)
    reseat_read_case(${index})
    if(case_file STREQUAL "")
      continue()
    endif()
    reseat_checker(${case_checker} ${case_exercise} ${case_file})
    target_compile_options(${case_checker} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-O0 -g0>)
    target_link_libraries(${case_checker} PRIVATE exercises_attempt)
    set_target_properties(${case_checker} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    if(NOT RESEAT_EXERCISE_HEADERS_FROM)
      set(RESEAT_EXERCISE_HEADERS_FROM ${case_checker})
    endif()
  endforeach()
  set(RESEAT_EXERCISE_HEADERS_FROM ${shared})

  # Exercises 1 and 3 done, each with a helper of its own, named alike.
  reseat_checker(exercises_helpers 1_swap ${reseat_tests_dir}/attempts/1_swap/printswithahelper.cpp
                 3_replace ${reseat_tests_dir}/attempts/3_replace/printswithahelper.cpp)
  # Exercise 3 solved, in a copy that its test changes after the build.
  configure_file(${RESEAT_EXERCISES_DIR}/solutions/3_replace.cpp ${CMAKE_CURRENT_BINARY_DIR}/changed/3_replace.cpp
                 COPYONLY)
  reseat_checker(exercises_changed 3_replace ${CMAKE_CURRENT_BINARY_DIR}/changed/3_replace.cpp)

  # The first exercise solved, the others as shipped.
  list(GET RESEAT_EXERCISES 0 first)
  reseat_checker(exercises_firstsolved ${first} ${RESEAT_EXERCISES_DIR}/solutions/${first}.cpp)
  set_target_properties(exercises_firstsolved PROPERTIES EXPORT_COMPILE_COMMANDS OFF)

  reseat_solved_checker()
endfunction()

# Every solution in one checker, compiled as the build type says, to be
# clean at each.
function(reseat_solved_checker)
  set(solutions "")
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    list(APPEND solutions ${exercise} ${RESEAT_EXERCISES_DIR}/solutions/${exercise}.cpp)
  endforeach()
  reseat_checker(exercises_solved ${solutions})
  set_target_properties(exercises_solved PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
endfunction()
