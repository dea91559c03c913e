# Runs a checker after changing the file of one of its exercises, FILE, as
# a learner's edit does after the build: the checker must say that the
# exercise changed and must be built again, give no verdict on it, and exit
# with 1, checking it alone (EXERCISE, its number) as with all the others.
#
# Usage: cmake [-DLAUNCHER=wine] -DCHECKER=... -DEXERCISE=N -DFILE=... -DNAME=exercises/...
#              -P changedexercise.cmake
cmake_minimum_required(VERSION 3.22)
# Later than the checker, whatever the file system's resolution of times.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
file(TOUCH ${FILE})

set(changed "${NAME}: changed since the checker was built: build again (if the build fails, the compiler's error says why)\n")
foreach(asked IN ITEMS "" ${EXERCISE})
  execute_process(COMMAND ${LAUNCHER} ${CHECKER} ${asked}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  string(REPLACE "\r\n" "\n" out "${out}")
  string(FIND "${out}" "${changed}" at)
  string(FIND "${out}" "${NAME}: done" done)
  string(FIND "${out}" "${NAME}: not done" notdone)
  if(at EQUAL -1 OR NOT done EQUAL -1 OR NOT notdone EQUAL -1 OR NOT status EQUAL 1)
    message(FATAL_ERROR "with '${asked}', the checker wrote:\n${out}on standard error:\n${err}"
                        "and exited with ${status}, not 1, saying only that ${NAME} changed")
  endif()
endforeach()
