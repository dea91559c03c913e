# Defines exercises_test: each exercise's check, instantiated on every
# version of the exercise that the tests know (tests/cases/), with the
# checker's library.  For tests/CMakeLists.txt and tests/checkers/.
set(reseat_tests_dir ${CMAKE_CURRENT_LIST_DIR})

function(reseat_exercises_test)
  set(exercises ${RESEAT_EXERCISES})
  list(TRANSFORM exercises PREPEND ${reseat_tests_dir}/cases/)
  list(TRANSFORM exercises APPEND .cpp)
  add_executable(exercises_test ${reseat_tests_dir}/exercises_test.cpp ${exercises})
  reseat_exercise_options(exercises_test)
  target_include_directories(exercises_test PRIVATE ${reseat_tests_dir})
  # The tables of cases, listed from the list of exercises.
  set(declarations "")
  set(table "")
  foreach(exercise IN LISTS RESEAT_EXERCISES)
    string(REGEX REPLACE "^[0-9]+_" "" name ${exercise})
    string(APPEND declarations "std::vector<Case> ${name}();\nExercise ${name}table();\n")
    string(APPEND table "withfile(${name}table(), \"exercises/${exercise}.cpp\"), ")
  endforeach()
  string(REGEX REPLACE ", $" "" table "${table}")
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/exercises_test_include)
  configure_file(${reseat_tests_dir}/cases/cases_table.hpp.in ${generated}/cases_table.hpp @ONLY)
  target_include_directories(exercises_test PRIVATE ${generated})
  target_link_libraries(exercises_test PRIVATE GTest::gtest)
  # A check program of the build, for the tests of how the checker makes one ready.
  list(GET RESEAT_EXERCISES 0 first)
  target_compile_definitions(exercises_test PRIVATE
    FIRST_EXERCISE="${first}" FIRST_CHECK_PROGRAM="$<TARGET_FILE:exercises_${first}>"
    RESEAT_SYMBOLIZER="${RESEAT_SYMBOLIZER}" ATTEMPTS_DIR="${reseat_tests_dir}/attempts")
  # Built as the learner's exercises are, without optimisation, and with
  # line tables, for a replay to find each store's line.  The versions are
  # wrong on purpose: one deletes what malloc made, one recurses with no end
  # but a crash, which the compilers see too.
  target_compile_options(exercises_test PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-O0 -g1>)
  set_source_files_properties(${exercises} PROPERTIES COMPILE_OPTIONS
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-mismatched-new-delete>;$<$<CXX_COMPILER_ID:GNU,Clang>:-Wno-infinite-recursion>")
  target_precompile_headers(exercises_test PRIVATE ${RESEAT_EXERCISES_DIR}/check/programs/standard.hpp)
endfunction()
