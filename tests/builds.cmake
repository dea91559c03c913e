# Included by the build checks, which build the project again beside this
# build, as this build's compiler would: each is given GENERATOR,
# MAKE_PROGRAM, CXX_COMPILER and CXX_FLAGS, this build's own.

# Configures the project in `source` into `build`, with the build type
# `type` and any further arguments; fails if that fails.
function(configure_like_this_build source build type)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
            -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_CXX_FLAGS=${CXX_FLAGS} -DCMAKE_BUILD_TYPE=${type} ${ARGN}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring ${source} failed:\n${output}")
  endif()
endfunction()

# Fails unless the build in `dir`, configured as `how` says, has the build
# type `expected`.
function(expect_build_type dir expected how)
  load_cache(${dir} READ_WITH_PREFIX cached_ CMAKE_BUILD_TYPE)
  if(NOT cached_CMAKE_BUILD_TYPE STREQUAL expected)
    message(FATAL_ERROR "${how}, the build type is '${cached_CMAKE_BUILD_TYPE}', not ${expected}")
  endif()
endfunction()
