# Configures the project in SOURCE_DIR into BUILD_DIR with the build type
# Release, with the given generator, its make program, compiler and flags,
# and checks that the build keeps it.
# Usage: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX_COMPILER=...
#              -DCXX_FLAGS=... -P buildtype.cmake
include(${CMAKE_CURRENT_LIST_DIR}/buildtypeof.cmake)
file(REMOVE_RECURSE ${BUILD_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
          -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_CXX_FLAGS=${CXX_FLAGS} -DCMAKE_BUILD_TYPE=Release
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring ${SOURCE_DIR} failed:\n${output}")
endif()
expect_build_type(${BUILD_DIR} Release "given Release")
