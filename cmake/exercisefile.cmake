# Writes the header through which a checker's check of an exercise includes
# it: the standard headers that the exercise includes, so that they are
# included before the exercise, which the check includes inside a namespace,
# where a standard header can only be skipped as included already; the
# file's path, EXERCISE; its name in the source tree, as the checker writes
# it, EXERCISE_NAME; and its content, exercisecontent, from which the
# checker knows the version it was compiled with.  Written by the configure,
# and again by the build each time the exercise changes; then it touches
# STAMP, which says when the file was last looked at.
# Usage: cmake -DFILE=/.../exercises/1_swap.cpp -DNAME=exercises/1_swap.cpp -DOUTPUT=.../exercise_1_swap.hpp
#              -DSTAMP=.../exercise_1_swap.hpp.stamp -P exercisefile.cmake
function(reseat_exercise_header FILE NAME OUTPUT)
  file(STRINGS ${FILE} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>]+>")
  list(TRANSFORM includes REPLACE "^[ \t]*#[ \t]*include[ \t]*(<[^>]+>).*$" "#include \\1")
  list(JOIN includes "\n" includes)
  file(READ ${FILE} hex HEX)
  string(LENGTH "${hex}" size)
  math(EXPR size "${size} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  file(WRITE ${OUTPUT}.new "// Written by the build from ${FILE}: change that file, not this one.\n"
    "#pragma once\n#include <array>\n${includes}\n#define EXERCISE \"${FILE}\"\n#define EXERCISE_NAME \"${NAME}\"\n"
    "inline constexpr std::array<unsigned char, ${size}> exercisecontent = {\n    ${bytes}};\n")
  file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
  file(REMOVE ${OUTPUT}.new)
endfunction()

# Run as a script, by the build, each time the exercise changes.  (The
# configure includes this file to write each header at once, so that a
# first build need not.)
if(CMAKE_SCRIPT_MODE_FILE)
  reseat_exercise_header(${FILE} ${NAME} ${OUTPUT})
  if(DEFINED STAMP)
    file(TOUCH ${STAMP})
  endif()
endif()
