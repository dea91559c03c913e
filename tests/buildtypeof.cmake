# Included by the build checks: fails unless the build in `dir`, configured
# as `how` says, has the build type `expected`.
function(expect_build_type dir expected how)
  load_cache(${dir} READ_WITH_PREFIX cached_ CMAKE_BUILD_TYPE)
  if(NOT cached_CMAKE_BUILD_TYPE STREQUAL expected)
    message(FATAL_ERROR "${how}, the build type is '${cached_CMAKE_BUILD_TYPE}', not ${expected}")
  endif()
endfunction()
