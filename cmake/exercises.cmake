# The exercises, and build/exercises, which checks them.  Included by the
# project's CMakeLists.txt, which calls reseat_add_exercises_checker().
#
# The checker is a small library, exercises_checker (exercises/check/: the
# child that runs a check, the heap it watches, the records it sends, the
# judge and the report), and build/exercises: its main and each exercise's
# check, compiled against the exercise's file.  The tests link the same
# library to the same checks, compiled against other versions of the
# exercises.

# The exercises, in lesson order, one row each: everything the course lists
# of an exercise.  reseat_exercise(NAME CHECK TITLE title LESSON page section
# COVERED words): its name, 1_swap; its check as instantiated on a version of
# it whose names are in the namespace V; its title, as the README's course
# table lists it; the lesson page and the section of it whose "Your turn"
# sends the learner to it; and what the course covered with it, as the
# checker's end message says it (exercises that covered one thing together
# give the same words, which the message says once, where the first of them
# comes).  Each has its file in exercises/, its check in exercises/check/ (a
# header defining the check's template, check::swapcheck for 1_swap, and so
# on), its solution in exercises/solutions/ and its cases in tests/cases/, all
# under the same name.  What the build writes from the rows, and which script
# writes it, is listed at reseat_exercise_tables() below.
#
# Each row sets RESEAT_EXERCISE_<NAME>_TITLE, _PAGE, _SECTION and _COVERED,
# and adds the exercise to RESEAT_EXERCISES, the names alone, and to
# RESEAT_EXERCISE_ROWS, each "name check".
function(reseat_exercise name check)
  cmake_parse_arguments(PARSE_ARGV 2 row "" "TITLE;COVERED" "LESSON")
  list(LENGTH row_LESSON lesson)
  if(NOT row_TITLE OR NOT row_COVERED OR NOT lesson EQUAL 2 OR row_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "the row of ${name} needs TITLE, LESSON page section and COVERED, and no more")
  endif()
  list(GET row_LESSON 0 page)
  list(GET row_LESSON 1 section)
  set(RESEAT_EXERCISE_${name}_TITLE "${row_TITLE}" PARENT_SCOPE)
  set(RESEAT_EXERCISE_${name}_PAGE "${page}" PARENT_SCOPE)
  set(RESEAT_EXERCISE_${name}_SECTION "${section}" PARENT_SCOPE)
  set(RESEAT_EXERCISE_${name}_COVERED "${row_COVERED}" PARENT_SCOPE)
  set(RESEAT_EXERCISES ${RESEAT_EXERCISES} ${name} PARENT_SCOPE)
  set(RESEAT_EXERCISE_ROWS ${RESEAT_EXERCISE_ROWS} "${name} ${check}" PARENT_SCOPE)
endfunction()
set(RESEAT_EXERCISES "")
set(RESEAT_EXERCISE_ROWS "")
reseat_exercise(1_swap "swapcheck<&V::swappointers>"
  TITLE "swap two pointers"
  LESSON lessons/1-memory.md "Write `*&`, not `&*`"
  COVERED "moved a caller's pointer through an int *& and an int **")
reseat_exercise(2_pointertopointer "pointertopointercheck<&V::order>"
  TITLE "order two pointers through their addresses"
  LESSON lessons/3-copy-or-address.md "The pointer's address"
  COVERED "moved a caller's pointer through an int *& and an int **")
reseat_exercise(3_replace "replacecheck<&V::replace>"
  TITLE "replace an int without leaking the old one"
  LESSON lessons/4-ownership.md "Freeing the old int"
  COVERED "freed and handed over the ints that pointers own")
reseat_exercise(4_binding "bindingcheck<&V::keepmax>"
  TITLE "choose two parameters' types"
  LESSON lessons/5-binding.md "Three more parameters"
  COVERED "chosen what a parameter accepts")
reseat_exercise(5_uniqueptr "uniqueptrcheck<&V::adopt>"
  TITLE "hand a raw pointer's int to a `std::unique_ptr`"
  LESSON lessons/6-signature.md "Which signature?"
  COVERED "freed and handed over the ints that pointers own")
reseat_exercise(6_pushback "pushbackcheck<V::Node, &V::pushback>"
  TITLE "put at the end"
  LESSON lessons/7-list.md "The list exercises"
  COVERED "moved the pointers inside a linked list")
reseat_exercise(7_removeall "removeallcheck<V::Node, &V::removeall>"
  TITLE "remove all"
  LESSON lessons/7-list.md "The list exercises"
  COVERED "moved the pointers inside a linked list")
reseat_exercise(8_insertsorted "insertsortedcheck<V::Node, &V::insertsorted>"
  TITLE "insert in order"
  LESSON lessons/7-list.md "The list exercises"
  COVERED "moved the pointers inside a linked list")

# What the build writes from the rows, and which script writes it:
# - each checker's check_<exercise>.cpp (from
#   exercises/check/programs/exercise.cpp.in) and exercises.hpp, its table of
#   the exercises (programs/exercises.hpp.in): reseat_checker(), below;
# - course.hpp, the rows for the checker's end message and for the tests
#   (programs/course.hpp.in): reseat_course_header(), below;
# - each checker's exercise_<exercise>.hpp, the exercise's file as its check
#   includes it: cmake/exercisefile.cmake, at the configure and again by the
#   build whenever the file changes;
# - the tests' list of tables of cases, cases_table.hpp
#   (tests/cases/cases_table.hpp.in): tests/exercisestest.cmake.

get_filename_component(RESEAT_EXERCISES_DIR ${CMAKE_CURRENT_LIST_DIR}/../exercises ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/exercisefile.cmake)

# Writes `output`, course.hpp: each row, for the checker's end message and
# for the tests, as C++ strings.
function(reseat_course_header output)
  set(rows "")
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    set(fields "")
    foreach(field "${exercise}" "${RESEAT_EXERCISE_${exercise}_TITLE}" "${RESEAT_EXERCISE_${exercise}_PAGE}"
                  "${RESEAT_EXERCISE_${exercise}_SECTION}" "${RESEAT_EXERCISE_${exercise}_COVERED}")
      string(REPLACE "\\" "\\\\" field "${field}")
      string(REPLACE "\"" "\\\"" field "${field}")
      list(APPEND fields "\"${field}\"")
    endforeach()
    list(JOIN fields ",\n     " fields)
    string(APPEND rows "    {${fields}},\n")
  endforeach()
  list(LENGTH RESEAT_EXERCISES count)
  configure_file(${RESEAT_EXERCISES_DIR}/check/programs/course.hpp.in ${output} @ONLY)
endfunction()

# What a check is compiled with, given to `target`: the checker's headers
# and settings, and under the sanitizers the crash of the learner's code on a
# null pointer, as it would crash without them, for the checker to say so.
# (Linked after the settings, whose options come first.)
function(reseat_exercise_flags target)
  target_include_directories(${target} PRIVATE ${RESEAT_EXERCISES_DIR}/check)
  target_link_libraries(${target} PRIVATE reseat_settings)
  # The checker reads the compiler's errors as data: without colour, even
  # where CMAKE_COLOR_DIAGNOSTICS turns it on (this comes after it).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-fdiagnostics-color=never>)
  # A replay finds the learner's lines with addr2line, which reads the fifth
  # version of the debug information wrong in places (it may name a line of a
  # standard header as one of the learner's file): the fourth it reads right,
  # and debuggers read it as well.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-gdwarf-4>)
  if(RESEAT_SANITIZE)
    if(NOT TARGET exercises_crashes)
      add_library(exercises_crashes INTERFACE)
      target_compile_options(exercises_crashes INTERFACE -fno-sanitize=null)
    endif()
    target_link_libraries(${target} PRIVATE exercises_crashes)
  endif()
endfunction()

# The same, for a target that is linked with the checker's library too.
function(reseat_exercise_options target)
  reseat_exercise_flags(${target})
  target_link_libraries(${target} PRIVATE exercises_checker)
endfunction()

macro(reseat_add_exercises_checker)
  # Starting, waiting for and killing a child, catching its crashes and
  # knowing what malloc made are written once per platform.
  if(WIN32)
    set(platform windows)
  else()
    set(platform posix)
  endif()
  set(check ${RESEAT_EXERCISES_DIR}/check)
  # What finds the learner's line from an address in a check program, for a
  # replay: the toolchain's addr2line, which starts in a few milliseconds
  # (the check programs' debug information is of a version it reads right:
  # reseat_exercise_flags), else LLVM's symbolizer, which takes some twenty.
  set(RESEAT_SYMBOLIZER "${CMAKE_ADDR2LINE}")
  if(NOT RESEAT_SYMBOLIZER AND NOT CMAKE_CROSSCOMPILING)
    find_program(RESEAT_LLVM_SYMBOLIZER NAMES llvm-symbolizer)
    set(RESEAT_SYMBOLIZER "${RESEAT_LLVM_SYMBOLIZER}")
  endif()
  add_library(exercises_checker STATIC
    ${check}/shared/protocol.cpp ${check}/shared/judge.cpp ${check}/shared/drawing.cpp ${check}/shared/steps.cpp ${check}/shared/shown.cpp
    ${check}/child/replay.cpp ${check}/child/arena_${platform}.cpp
    ${check}/child/blocks.cpp ${check}/child/heap.cpp ${check}/child/allocate.cpp ${check}/child/mallocs_${platform}.cpp
    ${check}/child/crash_${platform}.cpp ${check}/child/child.cpp
    ${check}/checks/list.cpp
    ${check}/runner/parent_${platform}.cpp ${check}/runner/system_${platform}.cpp ${check}/runner/enter_${platform}.cpp ${check}/runner/checker.cpp ${check}/runner/prepare.cpp
    ${check}/runner/files.cpp ${check}/runner/compiled.cpp ${check}/runner/mistakes.cpp ${check}/runner/replayed.cpp)
  # Each check's parts that do not depend on the learner's code (its cases,
  # its words, its solution's runs), compiled once: an edit of an exercise
  # compiles only what does.
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    target_sources(exercises_checker PRIVATE ${check}/checks/${exercise}/${exercise}.cpp)
  endforeach()
  # What every check program does, which its main calls.
  target_sources(exercises_checker PRIVATE ${check}/programs/checkmain.cpp)
  target_include_directories(exercises_checker PUBLIC ${check})
  # The rows, which the end message is made of.
  set(RESEAT_COURSE_DIR ${PROJECT_BINARY_DIR}/exercises_course)
  reseat_course_header(${RESEAT_COURSE_DIR}/course.hpp)
  target_include_directories(exercises_checker PRIVATE ${RESEAT_COURSE_DIR})
  target_link_libraries(exercises_checker PUBLIC reseat_settings)
  # A check program is linked again after each edit of its exercise: where
  # the gold linker is there, it links in less than half GNU ld's time.
  # (The developer mode links everything with lld.)
  # Found by its name, which costs the configure nothing: GCC's and Clang's
  # drivers look for ld.gold as -fuse-ld=gold asks.
  if(NOT RESEAT_DEVELOPER_MODE AND NOT WIN32 AND NOT APPLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    find_program(RESEAT_GOLD ld.gold)
    if(RESEAT_GOLD)
      target_link_options(exercises_checker INTERFACE -fuse-ld=gold)
    endif()
  endif()
  # The checker's own code with line tables only: a backtrace still names
  # its lines, and the first build takes less time.  The learner's code,
  # compiled in each check program's own source, keeps the full debug
  # information that a debugger needs.
  target_compile_options(exercises_checker PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU,Clang,AppleClang>,$<CONFIG:Debug,RelWithDebInfo>>:-g1>)
  # The checker runs the checks side by side, each collected by a thread;
  # with GCC and Clang a program asks for threads by linking with -pthread
  # (which newer C libraries do not need, and older ones do).  Not as a
  # compile option: the checks' precompiled headers are compiled without it.
  if(NOT WIN32)
    target_link_options(exercises_checker INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-pthread>)
  endif()
  # Where no compile database lists each source (the learner's build, which
  # the developer mode's tools do not read), the library compiles in a few
  # units of several files each, in about half the time, side by side with
  # the precompiled headers, and each unit takes about as long as they do.
  # Its files must not define the same name twice, then, even in an
  # anonymous namespace.
  if(NOT CMAKE_EXPORT_COMPILE_COMMANDS AND NOT RESEAT_DEVELOPER_MODE)
    set_target_properties(exercises_checker PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    set(groups
      "words:shared/drawing shared/protocol child/child shared/judge"
      "heap:child/blocks child/heap child/allocate child/mallocs_${platform} child/crash_${platform} checks/list"
      "parent:runner/parent_${platform} runner/system_${platform} runner/enter_${platform}"
      "files:runner/files runner/prepare"
      "command:runner/checker runner/compiled runner/mistakes"
      "replay:child/replay child/arena_${platform} shared/steps shared/shown runner/replayed")
    # The checks' own sources, from the rows: three to a group, in lesson
    # order, which shares their compile times out about evenly.
    list(LENGTH RESEAT_EXERCISES count)
    math(EXPR last "${count} - 1")
    foreach(start RANGE 0 ${last} 3)
      list(SUBLIST RESEAT_EXERCISES ${start} 3 some)
      list(GET some 0 first)
      list(TRANSFORM some REPLACE "^(.+)$" "checks/\\1/\\1")
      list(JOIN some " " some)
      list(APPEND groups "from_${first}:${some}")
    endforeach()
    foreach(group IN LISTS groups)
      string(REGEX REPLACE ":.*$" "" name "${group}")
      string(REGEX REPLACE "^[^:]*:" "" files "${group}")
      separate_arguments(files)
      list(TRANSFORM files PREPEND ${check}/)
      list(TRANSFORM files APPEND .cpp)
      set_source_files_properties(${files} PROPERTIES UNITY_GROUP ${name})
    endforeach()
  endif()

  reseat_checker(exercises ${RESEAT_EXERCISES_DIR})
endmacro()

# Makes the executable `target`, a checker of the exercises in `dir`, a
# folder of the source tree, and beside it one program for each exercise's
# check, `target`_<exercise>, compiled against the exercise's file there
# alone: a file that does not compile keeps no other exercise from its
# verdict.  The checker itself is built from no exercise: it starts the check
# programs, and builds again, through this build, those whose exercise has
# changed since.  Building `target` builds them all, so that an IDE that
# builds it lists the compiler's errors.  Each check reaches its exercise
# through a header that the build writes again whenever the file changes
# (exercise_<exercise>.hpp: the file's path and its content, for the check
# program to tell which version it was compiled with).
function(reseat_checker target dir)
  set(check ${RESEAT_EXERCISES_DIR}/check)
  set(generated ${PROJECT_BINARY_DIR}/${target}_include)
  # Its main compiled apart from the program, which waits for the checks it
  # builds: a build compiles it beside them.
  add_library(${target}_main OBJECT ${check}/programs/main.cpp)
  reseat_exercise_flags(${target}_main)
  target_include_directories(${target}_main PRIVATE ${generated})
  # What the checker needs to build a check again: this build, the cmake that
  # made it, and the configuration it runs from.
  # And what finds the learner's line from an address, for a replay.
  target_compile_definitions(${target}_main PRIVATE RESEAT_BUILD_DIR="${PROJECT_BINARY_DIR}"
    RESEAT_CMAKE_COMMAND="${CMAKE_COMMAND}" RESEAT_CONFIG="$<CONFIG>" RESEAT_GENERATOR="${CMAKE_GENERATOR}"
    RESEAT_SYMBOLIZER="${RESEAT_SYMBOLIZER}")
  add_executable(${target} $<TARGET_OBJECTS:${target}_main>)
  reseat_exercise_options(${target})
  # The standard headers that the checks include, compiled once, ahead of
  # them, so that they cost the learner's edit and build nothing; shared by
  # every check, which are compiled alike, in every checker.
  if(NOT TARGET exercises_precompiled)
    add_library(exercises_precompiled OBJECT ${check}/programs/precompiled.cpp)
    reseat_exercise_flags(exercises_precompiled)
    target_precompile_headers(exercises_precompiled PRIVATE ${check}/programs/standard.hpp)
  endif()
  set(table "")
  foreach(row IN LISTS RESEAT_EXERCISE_ROWS)
    string(REGEX REPLACE " .*$" "" exercise "${row}")
    string(FIND "${row}" " " space)
    math(EXPR space "${space} + 1")
    string(SUBSTRING "${row}" ${space} -1 instance)
    string(REGEX REPLACE "^([0-9]+)_.*$" "\\1" number ${exercise})
    string(REPLACE "V::" "exercise${number}::" instance "check::${instance}")
    configure_file(${check}/programs/exercise.cpp.in ${generated}/check_${exercise}.cpp @ONLY)
    set(file ${dir}/${exercise}.cpp)
    file(RELATIVE_PATH name ${RESEAT_EXERCISES_DIR}/.. ${file})
    # The header is written again only where the content differs, so that an
    # exercise written again unchanged compiles nothing; the stamp says when
    # the file was last looked at, so that the build looks again only once it
    # changes.
    set(header ${generated}/exercise_${exercise}.hpp)
    # Written now too, so that a first build has no command to run for it.
    reseat_exercise_header(${file} ${name} ${header})
    file(TOUCH ${header}.stamp)
    add_custom_command(OUTPUT ${header}.stamp BYPRODUCTS ${header}
      COMMAND ${CMAKE_COMMAND} -DFILE=${file} -DNAME=${name} -DOUTPUT=${header} -DSTAMP=${header}.stamp
              -P ${RESEAT_EXERCISES_DIR}/../cmake/exercisefile.cmake
      DEPENDS ${file} ${RESEAT_EXERCISES_DIR}/../cmake/exercisefile.cmake
      VERBATIM)
    set(program ${target}_${exercise})
    # Of its own it compiles only what depends on the exercise's file; the
    # rest is the library's (the check's own source, and checkmain.cpp).
    add_executable(${program} ${generated}/check_${exercise}.cpp ${header}.stamp ${header})
    reseat_exercise_options(${program})
    target_include_directories(${program} PRIVATE ${generated})
    # Listed, not compiled on their own, so that IDEs show the files to edit.
    target_sources(${program} PRIVATE ${file})
    set_source_files_properties(${file} PROPERTIES HEADER_FILE_ONLY ON)
    add_dependencies(${target} ${program})
    target_precompile_headers(${program} REUSE_FROM exercises_precompiled)
    # The exercise as shipped, for the checker to put back (exercises reset N).
    set(shipped ${RESEAT_EXERCISES_DIR}/shipped/${exercise}.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shipped})
    file(READ ${shipped} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
    string(REGEX REPLACE "((\\\\x..){24})" "\\1\"\n        \"" bytes "${bytes}")
    string(APPEND table "    {\"${name}\", nullptr, \"${program}\", \"${file}\", 0,\n"
                        "     \"${bytes}\",\n     \"${header}.stamp\"},\n")
  endforeach()
  configure_file(${check}/programs/exercises.hpp.in ${generated}/exercises.hpp @ONLY)
  # Beside the checker, the folder it is built in and the tree of the
  # exercises: the checker finds the exercises in that tree, or, where it
  # has moved with the tree, at the same place from where it is now, and in
  # no other folder.
  get_filename_component(tree ${RESEAT_EXERCISES_DIR}/.. ABSOLUTE)
  file(GENERATE OUTPUT $<TARGET_FILE_DIR:${target}>/${target}.tree
    CONTENT "$<TARGET_FILE_DIR:${target}>\n${tree}\n")
endfunction()
