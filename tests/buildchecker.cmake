# Builds the exercises' checker as shipped and a checker of the solutions at
# the build type BUILD_TYPE, warnings as errors, with the generator, make
# program, compiler and flags given, on JOBS processors, and checks that the
# first says none of the COUNT exercises is done, and the second that all are.
# Usage: cmake -DSOURCE_DIR=tests/checkers -DBUILD_DIR=... -DBUILD_TYPE=... -DCOUNT=... -DJOBS=... -DGENERATOR=...
#              -DMAKE_PROGRAM=... -DCXX_COMPILER=... -DCXX_FLAGS=... -P buildchecker.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/builds.cmake)
configure_like_this_build(${SOURCE_DIR} ${BUILD_DIR} ${BUILD_TYPE} -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel ${JOBS} --target exercises exercises_solved
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR output MATCHES "warning")
  message(FATAL_ERROR "the build at ${BUILD_TYPE} is not clean:\n${output}")
endif()
# Each checker, what it must end with, and its exit status.
foreach(run "exercises;0 of ${COUNT} done;1" "exercises_solved;${COUNT} of ${COUNT} done;0")
  list(GET run 0 program)
  list(GET run 1 last)
  list(GET run 2 expected)
  execute_process(COMMAND ${BUILD_DIR}/${program}
    OUTPUT_VARIABLE out RESULT_VARIABLE status TIMEOUT 60)
  if(NOT out MATCHES "\n${last}\n$" OR NOT status EQUAL expected)
    message(FATAL_ERROR "${program}, built at ${BUILD_TYPE}, did not end with '${last}', "
                        "status ${expected}:\n${out}exit status ${status}")
  endif()
endforeach()
