# The exercises' checker, included by CMakeLists.txt.  Each case runs a
# checker as the learner does and says what it must say of one exercise:
# done, or not done with a hint.  The case's version of the exercise is
# "shipped", its "solution", or a typical wrong attempt in exercises/.  As
# shipped, the checker is this build's own.  The other versions go into as
# few checkers as can hold them, the n-th version of each exercise into the
# n-th checker, each compiled into its exercise's check (a generated source
# that includes both) without optimisation, since it runs once; the exercises
# a checker has no version of are checked as shipped.
set(exercise_cases "")
macro(exercise_case case exercise version verdict hint)
  list(APPEND exercise_cases "${case}|${exercise}|${version}|${verdict}|${hint}")
endmacro()

#             case                               exercise           version      verdict    hint, in part
exercise_case(Swap.Shipped                       1_swap             shipped      "not done" "copies of p and q")
exercise_case(Swap.Solved                        1_swap             solution     "done"     "")
exercise_case(Swap.SwapsTheInts                  1_swap             swapsvalues  "not done" "that swaps the ints")
exercise_case(PointerToPointer.Shipped           2_pointertopointer shipped      "not done" "pointer's address")
exercise_case(PointerToPointer.Solved            2_pointertopointer solution     "done"     "")
exercise_case(PointerToPointer.StoresThroughNull 2_pointertopointer nullwhere    "not done" "check where")
exercise_case(Replace.Shipped                    3_replace          shipped      "not done" "can ever free it")
exercise_case(Replace.Solved                     3_replace          solution     "done"     "")
exercise_case(Replace.TakesACopy                 3_replace          replacecopy  "not done" "a copy of p")
exercise_case(Replace.DeletesTheNewInt           3_replace          deletesnew   "not done" "keep the new int")
exercise_case(Replace.SolvedFreeingFirst          3_replace          deletefirst  "done"     "")
exercise_case(Binding.Shipped                    4_binding          shipped      "not done" "binds to values")
exercise_case(Binding.Solved                     4_binding          solution     "done"     "")
exercise_case(Binding.ReferenceToPointerToConst  4_binding          constint     "not done" "reference const")
exercise_case(Binding.ReferenceToConstPointer    4_binding          constpointer "not done" "the int const too")
exercise_case(Binding.DereferencesNull           4_binding          peeknull     "not done" "without dereferencing")
exercise_case(UniquePtr.Shipped                  5_uniqueptr        shipped      "not done" "take only the value")
exercise_case(UniquePtr.Solved                   5_uniqueptr        solution     "done"     "")
exercise_case(UniquePtr.ReturnsARawPointer       5_uniqueptr        rawpointer   "not done" "return a std::unique")

# First the checkers, each with its count of exercises done ...
set(checkers 0)
foreach(row IN LISTS exercise_cases)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 1 exercise)
  list(GET row 2 version)
  list(GET row 3 verdict)
  if(version STREQUAL "shipped")
    continue()
  elseif(version STREQUAL "solution")
    set(file ${PROJECT_SOURCE_DIR}/exercises/solutions/${exercise}.cpp)
  else()
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/exercises/${version}.cpp)
  endif()
  set(n 0)
  while(DEFINED checker${n}_${exercise})
    math(EXPR n "${n} + 1")
  endwhile()
  set(checker${n}_${exercise} ${version})
  if(n EQUAL checkers)
    math(EXPR checkers "${n} + 1")
    set(checker${n}_done 0)
  endif()
  if(verdict STREQUAL "done")
    math(EXPR checker${n}_done "${checker${n}_done} + 1")
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/exercises/checker${n}/${exercise}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
       "#define EXERCISE \"${file}\"\n#include \"${PROJECT_SOURCE_DIR}/exercises/check/${exercise}.cpp\"\n")
  list(APPEND checker${n}_sources ${source})
endforeach()
list(LENGTH RESEAT_EXERCISES exercise_count)
math(EXPR last "${checkers} - 1")
foreach(n RANGE ${last})
  add_executable(exercises_checker${n} ${checker${n}_sources})
  target_compile_options(exercises_checker${n} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-O0>)
  target_link_libraries(exercises_checker${n} PRIVATE reseat_settings exercises_main exercises_checks)
endforeach()

# ... then the cases.
foreach(row IN LISTS exercise_cases)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 case)
  list(GET row 1 exercise)
  list(GET row 2 version)
  list(GET row 3 verdict)
  list(GET row 4 hint)
  if(version STREQUAL "shipped")
    set(checker $<TARGET_FILE:exercises>)
    set(done 0)
  else()
    foreach(n RANGE ${last})
      if(checker${n}_${exercise} STREQUAL version)
        set(checker $<TARGET_FILE:exercises_checker${n}>)
        set(done ${checker${n}_done})
      endif()
    endforeach()
  endif()
  add_test(NAME Exercises.${case}
    COMMAND ${CMAKE_COMMAND} -DCHECKER=${checker} -DFILE=exercises/${exercise}.cpp "-DVERDICT=${verdict}"
            "-DHINT=${hint}" "-DLAST=${done} of ${exercise_count} done"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/exercises.cmake)
  # The learner's attempts may leak; a sanitizer build must not count that.
  set_tests_properties(Exercises.${case} PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
endforeach()
