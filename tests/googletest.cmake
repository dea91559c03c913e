# GoogleTest is a compiled C++ library, usable only with the standard library
# it was built with.  A build with another one (libc++, say, or MinGW's)
# compiles it from source; Debian's libgtest-dev ships that source in
# /usr/src/googletest.
set(RESEAT_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest's source, to build it instead of finding it installed")
if(RESEAT_GTEST_SOURCE_DIR)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${RESEAT_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest 1.10 REQUIRED)
endif()
