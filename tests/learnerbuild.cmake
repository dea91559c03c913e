# Checks the learner's build in BUILD_DIR, configured as the README's run
# command does it: a Debug build, defining none of the targets that developer
# mode adds (listed in DEVELOPER_TARGETS_FILE), whose install into PREFIX is
# the program alone.
# Usage: cmake -DBUILD_DIR=... -DDEVELOPER_TARGETS_FILE=... -DPREFIX=... -P learnerbuild.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/builds.cmake)
expect_build_type(${BUILD_DIR} Debug "configured with no build type")

file(READ ${DEVELOPER_TARGETS_FILE} targets)
if(targets STREQUAL "")
  message(FATAL_ERROR "${DEVELOPER_TARGETS_FILE} lists no targets")
endif()
# The targets the learner's build has, as its configure wrote them through
# CMake's file API: one configuration, as a single-configuration build has.
# A build configured before the query was made has no reply yet: configure
# it again, which changes nothing else.
file(GLOB index ${BUILD_DIR}/.cmake/api/v1/reply/index-*.json)
if(index STREQUAL "")
  execute_process(COMMAND ${CMAKE_COMMAND} ${BUILD_DIR} OUTPUT_QUIET ERROR_QUIET)
  file(GLOB index ${BUILD_DIR}/.cmake/api/v1/reply/index-*.json)
endif()
if(index STREQUAL "")
  message(FATAL_ERROR "${BUILD_DIR} has no reply of CMake's file API")
endif()
file(READ ${index} index)
string(JSON codemodel GET "${index}" reply codemodel-v2 jsonFile)
file(READ ${BUILD_DIR}/.cmake/api/v1/reply/${codemodel} codemodel)
string(JSON count LENGTH "${codemodel}" configurations 0 targets)
set(plain "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${codemodel}" configurations 0 targets ${i} name)
  list(APPEND plain ${name})
endforeach()
if(NOT "reseat" IN_LIST plain)
  message(FATAL_ERROR "the plain build's targets, as read, lack reseat: ${plain}")
endif()
foreach(target IN LISTS targets)
  if(target IN_LIST plain)
    message(FATAL_ERROR "the plain build has the target ${target}")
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
