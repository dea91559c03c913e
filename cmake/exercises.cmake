# The exercises, and build/exercises, which checks them.  Included by the
# project's CMakeLists.txt, which calls reseat_add_exercises_checker().
#
# The checker is a small library, exercises_checker (exercises/check/: the
# child that runs a check, the heap it watches, the records it sends, the
# judge and the report), and build/exercises: its main and each exercise's
# check, compiled against the exercise's file.  The tests link the same
# library to the same checks, compiled against other versions of the
# exercises.

# The exercises, in lesson order: each has its file in exercises/, and its
# check in exercises/check/ and its solution in exercises/solutions/ under
# the same name.  The check of 1_swap is check::swapcheck, and so on.
set(RESEAT_EXERCISES 1_swap 2_pointertopointer 3_replace 4_binding 5_uniqueptr 6_pushback 7_removeall)

get_filename_component(RESEAT_EXERCISES_DIR ${CMAKE_CURRENT_LIST_DIR}/../exercises ABSOLUTE)

# What a check is compiled with, given to `target`: the checker's headers
# and settings, and under the sanitizers the crash of the learner's code on a
# null pointer, as it would crash without them, for the checker to say so.
# (Linked after the settings, whose options come first.)
function(reseat_exercise_options target)
  target_link_libraries(${target} PRIVATE exercises_checker)
  if(RESEAT_SANITIZE)
    if(NOT TARGET exercises_crashes)
      add_library(exercises_crashes INTERFACE)
      target_compile_options(exercises_crashes INTERFACE -fno-sanitize=null)
    endif()
    target_link_libraries(${target} PRIVATE exercises_crashes)
  endif()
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
  add_library(exercises_checker STATIC
    ${check}/blocks.cpp ${check}/heap.cpp ${check}/mallocs_${platform}.cpp ${check}/crash_${platform}.cpp
    ${check}/child.cpp ${check}/protocol.cpp ${check}/parent_${platform}.cpp ${check}/judge.cpp
    ${check}/checker.cpp)
  target_include_directories(exercises_checker PUBLIC ${check})
  target_link_libraries(exercises_checker PUBLIC reseat_settings)
  # Where no compile database lists each source (the learner's build, which
  # the developer mode's tools do not read), the library compiles as one
  # unit, in a third of the time.  Its files must not define the same name
  # twice, then, even in an anonymous namespace.
  if(NOT CMAKE_EXPORT_COMPILE_COMMANDS AND NOT RESEAT_DEVELOPER_MODE)
    set_target_properties(exercises_checker PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  endif()

  # build/exercises: its main, and each exercise's check compiled against
  # the exercise, which reaches the check through a header that the build
  # writes again whenever the exercise changes (exercise_<exercise>.hpp:
  # the file's path and its content, for the checker to know whether the
  # file has changed since).  The table of the checks, exercises.hpp, is
  # written from the list.
  add_executable(exercises ${check}/main.cpp)
  reseat_exercise_options(exercises)
  set(generated ${PROJECT_BINARY_DIR}/exercises_include)
  target_include_directories(exercises PRIVATE ${generated})
  set(declarations "")
  set(table "")
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    string(REGEX REPLACE "^[0-9]+_" "" name ${exercise})
    string(APPEND declarations "exercise::Exercise ${name}exercise();\n")
    string(APPEND table "${name}exercise(), ")
    set(file ${RESEAT_EXERCISES_DIR}/${exercise}.cpp)
    add_custom_command(OUTPUT ${generated}/exercise_${exercise}.hpp
      COMMAND ${CMAKE_COMMAND} -DFILE=${file} -DOUTPUT=${generated}/exercise_${exercise}.hpp
              -P ${PROJECT_SOURCE_DIR}/cmake/exercisefile.cmake
      DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/exercisefile.cmake
      VERBATIM)
    target_sources(exercises PRIVATE ${check}/${exercise}.cpp ${generated}/exercise_${exercise}.hpp)
    # Listed, not compiled on their own, so that IDEs show the files to edit.
    target_sources(exercises PRIVATE ${file})
    set_source_files_properties(${file} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  string(REGEX REPLACE ", $" "" table "${table}")
  configure_file(${check}/exercises.hpp.in ${generated}/exercises.hpp @ONLY)
  # The standard headers that the checks include, compiled once, ahead of
  # them, so that they cost the learner's edit and build nothing.
  target_precompile_headers(exercises PRIVATE ${check}/standard.hpp)
endmacro()
