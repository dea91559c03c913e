# Configures the project in SOURCE_DIR into BUILD_DIR with the build type
# Release, and checks that the build keeps it.
# Usage: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -P buildtype.cmake
file(REMOVE_RECURSE ${BUILD_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DCMAKE_BUILD_TYPE=Release
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring ${SOURCE_DIR} failed")
endif()
load_cache(${BUILD_DIR} READ_WITH_PREFIX given_ CMAKE_BUILD_TYPE)
if(NOT given_CMAKE_BUILD_TYPE STREQUAL "Release")
  message(FATAL_ERROR "given Release, the build type is '${given_CMAKE_BUILD_TYPE}'")
endif()
