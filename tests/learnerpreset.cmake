# Configures and builds the first configure preset of SOURCE_DIR, the one an
# IDE offers first, in BUILD_DIR, as on a machine without GoogleTest: it must
# be a Debug build that leaves the choice of build tool to the platform and
# builds the exercises' checker.  Which build tool this machine would choose
# is made "Ninja Multi-Config" through CMAKE_GENERATOR, so a preset that names
# its own shows, and the multi-configuration build stands for Visual Studio's.
# Usage: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DJOBS=N -P learnerpreset.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE_DIR}/CMakePresets.json presets)
string(JSON first GET "${presets}" configurePresets 0)
string(JSON name GET "${first}" name)
string(JSON hidden ERROR_VARIABLE none GET "${first}" hidden)
if(hidden)
  message(FATAL_ERROR "the first configure preset, ${name}, is hidden: no IDE offers it")
endif()

file(REMOVE_RECURSE ${BUILD_DIR})
set(ENV{CMAKE_GENERATOR} "Ninja Multi-Config")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} --preset ${name} -B ${BUILD_DIR}
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the preset ${name} does not configure without GoogleTest:\n${output}")
endif()

load_cache(${BUILD_DIR} READ_WITH_PREFIX cached_ CMAKE_GENERATOR CMAKE_BUILD_TYPE RESEAT_DEVELOPER_MODE)
if(NOT cached_CMAKE_GENERATOR STREQUAL "Ninja Multi-Config")
  message(FATAL_ERROR "the preset ${name} chooses the generator '${cached_CMAKE_GENERATOR}' itself")
endif()
if(NOT cached_CMAKE_BUILD_TYPE STREQUAL "Debug")
  message(FATAL_ERROR "the preset ${name} builds '${cached_CMAKE_BUILD_TYPE}', not Debug")
endif()
if(cached_RESEAT_DEVELOPER_MODE)
  message(FATAL_ERROR "the preset ${name} turns the developer mode on")
endif()

# The checker is what a learner needs besides the program, and the most to build.
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --config Debug --target reseat exercises --parallel ${JOBS}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the preset ${name} does not build reseat and exercises:\n${output}")
endif()
execute_process(COMMAND ${BUILD_DIR}/Debug/exercises 1 OUTPUT_VARIABLE out RESULT_VARIABLE status TIMEOUT 60)
if(NOT out MATCHES "0 of 1 done\n$")
  message(FATAL_ERROR "the checker of the preset ${name}'s build did not run:\n${out}exit status ${status}")
endif()
