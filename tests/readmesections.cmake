# Every section of the README that a hint of the checker sends the learner
# to, written (README: "Title") or (README: build/x, under "Title"), is a
# heading of the README, or the start of one: a section renamed or removed
# fails here, not in front of a learner.  Backquotes in headings do not count,
# as the hints write plain text.
# Usage: cmake -DREADME=... -DCHECK_DIR=exercises/check -P readmesections.cmake
cmake_minimum_required(VERSION 3.22)
file(STRINGS ${README} headings REGEX "^#+ ")
list(TRANSFORM headings REPLACE "^#+ " "")
list(TRANSFORM headings REPLACE "`" "")
file(GLOB checks ${CHECK_DIR}/*.cpp ${CHECK_DIR}/*.hpp)
set(named "")
foreach(check IN LISTS checks)
  file(READ ${check} text)
  # Adjacent string literals are one string: join them.
  string(REGEX REPLACE "\"[ \t\r\n]+\"" "" text "${text}")
  string(REGEX MATCHALL "README: [^\\\\\"]*\\\\\"[^\\\\]*\\\\\"" references "${text}")
  foreach(reference IN LISTS references)
    string(REGEX REPLACE "^README: [^\\\\\"]*\\\\\"([^\\\\]*)\\\\\"$" "\\1" title "${reference}")
    set(found FALSE)
    foreach(heading IN LISTS headings)
      string(FIND "${heading}" "${title}" at)
      if(at EQUAL 0)
        set(found TRUE)
      endif()
    endforeach()
    if(NOT found)
      get_filename_component(name ${check} NAME)
      message(SEND_ERROR "${name} sends the learner to the README's \"${title}\", which no heading starts with")
    endif()
    list(APPEND named "${title}")
  endforeach()
endforeach()
if(named STREQUAL "")
  message(FATAL_ERROR "no hint in ${CHECK_DIR} names a section of the README")
endif()
list(REMOVE_DUPLICATES named)
message(STATUS "sections named: ${named}")
