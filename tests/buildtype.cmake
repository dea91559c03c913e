# Configures the project in SOURCE_DIR into BUILD_DIR with the build type
# Release, with the given generator, its make program, compiler and flags,
# and checks that the build keeps it.
# Usage: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX_COMPILER=...
#              -DCXX_FLAGS=... -P buildtype.cmake
include(${CMAKE_CURRENT_LIST_DIR}/builds.cmake)
file(REMOVE_RECURSE ${BUILD_DIR})
configure_like_this_build(${SOURCE_DIR} ${BUILD_DIR} Release)
expect_build_type(${BUILD_DIR} Release "given Release")
