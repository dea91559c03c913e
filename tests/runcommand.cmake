# Runs the README's first command, the block after the marker
# <!-- marker: run-command -->, as written, in a copy of the source tree in
# WORK_DIR, with CXX_COMPILER as the compiler that a learner's environment
# names (CXX) and GENERATOR as the build tool CMake chooses by default
# (CMAKE_GENERATOR): the one this build uses, which is there.  It types 42
# when the program waits.  The command must build
# the program alone, as the README says, and run it: the report, then the
# exit status 0.
# Usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... -DGENERATOR=... -P runcommand.cmake
cmake_minimum_required(VERSION 3.22)
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX MATCH "\n<!-- marker: run-command -->\n```sh\n([^\n]+)\n```" block "${readme}")
set(command "${CMAKE_MATCH_1}")
if(command STREQUAL "")
  message(FATAL_ERROR "the README has no command after <!-- marker: run-command -->")
endif()

# A copy, so that the command's build/ is not the one the contributors'
# presets build in.
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${SOURCE_DIR}/ DESTINATION ${WORK_DIR} PATTERN .git EXCLUDE PATTERN build EXCLUDE)
file(WRITE ${WORK_DIR}.input "42\n")
set(ENV{CXX} ${CXX_COMPILER})
set(ENV{CMAKE_GENERATOR} ${GENERATOR})
execute_process(COMMAND sh -c "${command}" WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE ${WORK_DIR}.input
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 300)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "`${command}` exited with ${status}:\n${out}${err}")
endif()
string(CONCAT report "\n Before testfunc newptr is: 0x[0-9a-f]+\n\n inside fuct newptr is: 0x[0-9a-f]+\n"
       " inside fuct newptr changed to: 0x[0-9a-f]+\n\n Return from testfunc newptr is: 0x[0-9a-f]+\n$")
if(NOT out MATCHES "${report}")
  message(FATAL_ERROR "`${command}` did not end with the program's report:\n${out}")
endif()

# The program alone: none of the lesson's other programs.
foreach(other exercises byvalue pointertopointer uniqueptr list)
  if(EXISTS ${WORK_DIR}/build/${other})
    message(FATAL_ERROR "`${command}` built ${other} too, not the program alone")
  endif()
endforeach()
