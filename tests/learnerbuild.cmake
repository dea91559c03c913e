# Checks the learner's build in BUILD_DIR, configured as the README's run
# command does it: a Debug build, defining none of the targets that developer
# mode adds (listed in DEVELOPER_TARGETS_FILE), whose install into PREFIX is
# the program alone.
# Usage: cmake -DBUILD_DIR=... -DDEVELOPER_TARGETS_FILE=... -DPREFIX=... -P learnerbuild.cmake
include(${CMAKE_CURRENT_LIST_DIR}/buildtypeof.cmake)
expect_build_type(${BUILD_DIR} Debug "configured with no build type")

file(READ ${DEVELOPER_TARGETS_FILE} targets)
if(targets STREQUAL "")
  message(FATAL_ERROR "${DEVELOPER_TARGETS_FILE} lists no targets")
endif()
foreach(target IN LISTS targets)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  # Make says "No rule to make target", Ninja "unknown target".
  if(status EQUAL 0 OR NOT output MATCHES "No rule to make target '${target}'|unknown target '${target}'")
    message(FATAL_ERROR "the plain build has the target ${target}:\n${output}")
  endif()
endforeach()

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
