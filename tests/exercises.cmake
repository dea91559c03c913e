# Runs the exercises' checker CHECKER and checks what it says: of the
# exercise FILE, VERDICT ("done" or "not done") and, if not done, what it saw
# and a hint that holds HINT; as its last line, LAST ("K of N done"); and its
# exit status, 0 if and only if every exercise is done.
# Usage: cmake -DCHECKER=... [-DFILE=exercises/... -DVERDICT=... -DHINT=...] -DLAST=... -P exercises.cmake
execute_process(COMMAND ${CHECKER} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)

function(fail what)
  message(FATAL_ERROR "${what}\nthe checker wrote:\n${out}\non standard error:\n${err}\nand exited with ${status}")
endfunction()

string(REGEX MATCH "[^\n]*\n$" last "${out}")
if(NOT last STREQUAL "${LAST}\n")
  fail("the last line is not '${LAST}'")
endif()
string(REGEX MATCH "^([0-9]+) of ([0-9]+) done$" counts "${LAST}")
if(CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
  set(expected 0)
else()
  set(expected 1)
endif()
if(NOT status STREQUAL expected)
  fail("${LAST}: the exit status is not ${expected}")
endif()

if(NOT DEFINED FILE)
  return()
endif()
string(FIND "${out}" "${FILE}: " at)
if(at EQUAL -1)
  fail("nothing said of ${FILE}")
endif()
string(SUBSTRING "${out}" ${at} -1 said)
if(VERDICT STREQUAL "done")
  string(FIND "${said}" "${FILE}: done\n" at)
  if(NOT at EQUAL 0)
    fail("${FILE} is not reported done")
  endif()
else()
  # The verdict, then what was seen, then one hint, a line each.
  string(REGEX MATCH "^[^\n]*: not done\n  saw:  [^\n]+\n  hint: ([^\n]+)\n" block "${said}")
  if(block STREQUAL "")
    fail("${FILE} is not reported not done, with what was seen and a hint")
  endif()
  string(FIND "${CMAKE_MATCH_1}" "${HINT}" found)
  if(found EQUAL -1)
    fail("the hint for ${FILE} does not say '${HINT}'")
  endif()
endif()
