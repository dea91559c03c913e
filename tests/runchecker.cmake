# Runs an exercises' checker and checks what it says.
#
# With EXERCISE (a number), the checker checks that exercise alone, as
# `build/exercises N hint` does: of FILE it must say VERDICT ("done" or "not
# done"), in full: not done with what it saw, a hint and a more direct hint,
# one of which holds HINT; the learner's output, if OUTPUT is given, as a
# line of its own; and last "1 of 1 done" or "0 of 1 done", with the exit
# status to match.
#
# ANSWERS, a list of pieces of the answer's code separated by "|", are in no
# line that the checker writes by default: in none but the more direct hint.
#
# Without EXERCISE, the checker checks every exercise: LAST are done ("all",
# or a number), which the last line and the exit status say; FILE, if given,
# is the first one not done, the only one shown with what was seen and a hint;
# and if README is given, its sample run, the block after the marker
# <!-- marker: exercises-run --> that starts with "$ build/exercises", is
# what the checker writes.
#
# With COPY_TO, the checker is copied into that directory and run there.
# With NICE, a program such as nice, the checker runs under it.
#
# Usage: cmake [-DNICE=nice] [-DLAUNCHER=wine] -DCHECKER=... [-DCOPY_TO=...] [-DEXERCISE=N] [-DFILE=exercises/...]
#              [-DVERDICT=...] [-DHINT=...] [-DOUTPUT=...] [-DANSWERS=...] [-DLAST=...] [-DREADME=...]
#              -P runchecker.cmake
cmake_minimum_required(VERSION 3.22)
if(DEFINED COPY_TO)
  file(COPY ${CHECKER} DESTINATION ${COPY_TO})
  get_filename_component(name ${CHECKER} NAME)
  set(CHECKER ${COPY_TO}/${name})
endif()
set(asked "")
if(DEFINED EXERCISE)
  set(asked ${EXERCISE} hint)
endif()
set(priority "")
if(NICE)
  set(priority ${NICE} -n 19)
endif()
execute_process(COMMAND ${priority} ${LAUNCHER} ${CHECKER} ${asked}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
# Windows ends lines with CR LF.
string(REPLACE "\r\n" "\n" out "${out}")

function(fail what)
  message(NOTICE "the checker wrote:\n${out}on standard error:\n${err}and exited with ${status}")
  message(FATAL_ERROR "${what}")
endfunction()

string(REGEX MATCH "([0-9]+) of ([0-9]+) done\n$" last "${out}")
set(counted ${CMAKE_MATCH_1})
set(total ${CMAKE_MATCH_2})
if(last STREQUAL "" OR NOT out MATCHES "(^|\n)${last}$")
  fail("the last line does not say how many are done")
endif()
if(DEFINED EXERCISE)
  set(expected "0 of 1 done\n")
  if(VERDICT STREQUAL "done")
    set(expected "1 of 1 done\n")
  endif()
elseif(LAST STREQUAL "all")
  set(expected "${total} of ${total} done\n")
else()
  set(expected "${LAST} of ${total} done\n")
endif()
if(NOT last STREQUAL expected)
  fail("the last line is not '${expected}'")
endif()
if(counted EQUAL total)
  set(expected 0)
else()
  set(expected 1)
endif()
if(NOT status STREQUAL expected)
  fail("${last}: the exit status is not ${expected}")
endif()

# The README's sample run, when given, is what the checker writes.
if(DEFINED README)
  file(READ ${README} readme)
  string(REGEX MATCH "\n<!-- marker: exercises-run -->\n[\n]*```[a-z]*\n\\$ build/exercises\n([^`]*)\\$\n```"
         sample "${readme}")
  if(NOT CMAKE_MATCH_1 STREQUAL out)
    fail("the README's sample run is not what the checker writes:\n${CMAKE_MATCH_1}")
  endif()
endif()

# No line written by default holds the answer's code.
if(DEFINED ANSWERS AND NOT ANSWERS STREQUAL "")
  string(REGEX REPLACE "(^|\n)  more: [^\n]*" "" bydefault "${out}")
  string(REPLACE "|" ";" answers "${ANSWERS}")
  foreach(answer IN LISTS answers)
    string(FIND "${bydefault}" "${answer}" found)
    if(NOT found EQUAL -1)
      fail("the checker gives away the answer's '${answer}' in a line it writes by default")
    endif()
  endforeach()
endif()

# Each exercise checked has one verdict line.
string(REGEX MATCHALL "exercises/[0-9]+_[a-z]+\\.cpp: (not done|done)\n" verdicts "${out}")
list(LENGTH verdicts verdicts)
if(NOT verdicts EQUAL total)
  fail("${verdicts} verdicts for ${total} exercises")
endif()

# Only one exercise, the first not done, is shown with what was seen.
string(REGEX MATCHALL "\n  saw:  " seen "${out}")
list(LENGTH seen seen)
if(NOT DEFINED FILE)
  if(NOT seen EQUAL 0)
    fail("exercises are shown with what was seen, though all are done")
  endif()
  return()
endif()
set(expected 0)
if(VERDICT STREQUAL "not done")
  set(expected 1)
endif()
if(NOT seen EQUAL expected)
  fail("${seen} exercises are shown with what was seen, not ${expected}")
endif()

string(FIND "${out}" "${FILE}: " at)
if(at EQUAL -1)
  fail("nothing said of ${FILE}")
endif()
string(SUBSTRING "${out}" ${at} -1 said)
# The verdict, the learner's output, then what was seen, one hint and, when
# asked for, the more direct one, a line each.
string(REGEX MATCH "^[^\n]*: (not done|done)\n((  out:  [^\n]*\n)*)(  saw:  [^\n]+\n  hint: ([^\n]+)\n(  more: ([^\n]+)\n)?)?" block "${said}")
set(verdict "${CMAKE_MATCH_1}")
set(output "${CMAKE_MATCH_2}")
set(hint "${CMAKE_MATCH_5}")
set(more "${CMAKE_MATCH_7}")
if(DEFINED EXERCISE AND VERDICT STREQUAL "not done" AND more STREQUAL "")
  fail("${FILE} is not shown with a more direct hint, though asked for")
endif()
if(NOT DEFINED EXERCISE AND NOT more STREQUAL "")
  fail("${FILE} is shown with a more direct hint, though not asked for")
endif()
if(NOT verdict STREQUAL VERDICT)
  fail("${FILE} is not reported ${VERDICT}")
endif()
if(VERDICT STREQUAL "not done")
  if(hint STREQUAL "")
    fail("${FILE} is not shown with what was seen and a hint")
  endif()
  string(FIND "${hint}\n${more}" "${HINT}" found)
  if(found EQUAL -1)
    fail("neither hint for ${FILE} says '${HINT}'")
  endif()
endif()
if(NOT "${OUTPUT}" STREQUAL "")
  string(FIND "${output}" "  out:  ${OUTPUT}\n" found)
  if(found EQUAL -1)
    fail("the learner's output '${OUTPUT}' is not shown as a line of its own")
  endif()
endif()
