# Builds the exercises' checker and the cases' program at the build type
# BUILD_TYPE, warnings as errors, with the generator, make program, compiler
# and flags given, and checks that the checker says none is done as shipped,
# and that all are when solved (the cases' program as a checker of the
# solutions).  The build runs JOBS jobs at once.
# Usage: cmake -DSOURCE_DIR=tests/checkers -DBUILD_DIR=... -DBUILD_TYPE=... -DJOBS=... -DGENERATOR=...
#              -DMAKE_PROGRAM=... -DCXX_COMPILER=... -DCXX_FLAGS=... -P buildchecker.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/builds.cmake)
configure_like_this_build(${SOURCE_DIR} ${BUILD_DIR} ${BUILD_TYPE} -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel ${JOBS} --target exercises exercises_test
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR output MATCHES "warning")
  message(FATAL_ERROR "the build at ${BUILD_TYPE} is not clean:\n${output}")
endif()

foreach(checker exercises solved)
  if(checker STREQUAL "exercises")
    execute_process(COMMAND ${BUILD_DIR}/exercises OUTPUT_VARIABLE out RESULT_VARIABLE status TIMEOUT 60)
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env RESEAT_CHECKER_TABLE=solved ${BUILD_DIR}/exercises_test
      OUTPUT_VARIABLE out RESULT_VARIABLE status TIMEOUT 60)
  endif()
  string(REGEX MATCH "([0-9]+) of ([0-9]+) done\n$" last "${out}")
  if(checker STREQUAL "exercises")
    set(expected "0 of ${CMAKE_MATCH_2} done\n")
    set(expectedstatus 1)
  else()
    set(expected "${CMAKE_MATCH_2} of ${CMAKE_MATCH_2} done\n")
    set(expectedstatus 0)
  endif()
  if(last STREQUAL "" OR NOT last STREQUAL expected OR NOT status EQUAL expectedstatus)
    message(FATAL_ERROR "the checker ${checker}, built at ${BUILD_TYPE}, did not end with '${expected}', "
                        "status ${expectedstatus}:\n${out}exit status ${status}")
  endif()
endforeach()
