# Checks the learner's build in BUILD_DIR: configured with no build type it is
# a Debug build, and installing it into PREFIX installs the program alone.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P install.cmake
load_cache(${BUILD_DIR} READ_WITH_PREFIX learner_ CMAKE_BUILD_TYPE)
if(NOT learner_CMAKE_BUILD_TYPE STREQUAL "Debug")
  message(FATAL_ERROR "configured with no build type, the build type is '${learner_CMAKE_BUILD_TYPE}', not Debug")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed")
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
if(NOT installed STREQUAL "bin/reseat")
  message(FATAL_ERROR "installed '${installed}', not bin/reseat alone")
endif()
