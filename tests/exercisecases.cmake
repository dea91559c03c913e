# The exercises' checker, each case a row of the table below: a version of
# one exercise, what the checker must say of it (done, or not done with a
# hint that holds the text given) and, where given, a line of the learner's
# own output that it must show.  The version is "shipped", its "solution", or
# an attempt of tests/exercises/.  Each row's version is compiled into a
# checker of its own (the other exercises as shipped), without optimisation or
# debug information, since it runs once and is never debugged; the case runs
# it for that exercise alone.  Besides the rows, the checker as shipped, one with the first exercise solved, and one
# with every solution are run whole.
#
# Included twice over: where EXERCISE_CHECKERS is set, it defines the
# checkers (exercises_<case>, and exercises_solved, compiled as the build
# type says, to be clean at each); where EXERCISE_TESTS is set, it
# adds the tests, which run the checkers (this build's, or else those found
# in EXERCISE_CHECKER_DIR, named with EXERCISE_CHECKER_SUFFIX) through
# EXERCISE_LAUNCHER.  The native build does
# both; the Windows build defines the checkers, and the tests run them under
# Wine.
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# The file of a checker, a target of this build or one in EXERCISE_CHECKER_DIR.
function(checker_file target variable)
  if(EXERCISE_CHECKERS)
    set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
  else()
    set(${variable} ${EXERCISE_CHECKER_DIR}/${target}${EXERCISE_CHECKER_SUFFIX} PARENT_SCOPE)
  endif()
endfunction()

function(exercise_test name)
  add_test(NAME Exercises.${name}
    COMMAND ${CMAKE_COMMAND} "-DLAUNCHER=${EXERCISE_LAUNCHER}" ${ARGN}
            -P ${root}/tests/exercises.cmake)
  # The learner's attempts may leak; a sanitizer build must not count that.
  set_tests_properties(Exercises.${name} PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
endfunction()

# Some attempts follow a null pointer, to crash as a learner's would: the
# sanitizer build must not end them first.  (After reseat_settings, whose
# options come first.)
if(EXERCISE_CHECKERS)
  add_library(exercises_attempt INTERFACE)
  if(RESEAT_SANITIZE)
    target_compile_options(exercises_attempt INTERFACE -fno-sanitize=null)
  endif()
endif()

function(exercise_case case exercise version verdict hint)
  string(REPLACE "." "_" checker exercises_${case})
  if(version STREQUAL "solution")
    set(file ${root}/exercises/solutions/${exercise}.cpp)
  else()
    set(file ${root}/tests/exercises/${version}.cpp)
  endif()
  if(EXERCISE_CHECKERS AND NOT version STREQUAL "shipped")
    add_executable(${checker} ${root}/exercises/check/${exercise}.cpp)
    target_compile_definitions(${checker} PRIVATE "EXERCISE=\"${file}\"")
    target_compile_options(${checker} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-O0 -g0>)
    target_link_libraries(${checker} PRIVATE reseat_settings exercises_attempt exercises_runner exercises_checks)
    # Wrong on purpose: no business of clang-tidy's, which reads the compile database.
    set_target_properties(${checker} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
  endif()
  if(EXERCISE_TESTS)
    if(version STREQUAL "shipped")
      set(checker exercises)
    endif()
    string(REGEX MATCH "^[0-9]+" number ${exercise})
    checker_file(${checker} file)
    exercise_test(${case} -DCHECKER=${file}
                  -DEXERCISE=${number} -DFILE=exercises/${exercise}.cpp "-DVERDICT=${verdict}"
                  "-DHINT=${hint}" "-DOUTPUT=${ARGN}")
  endif()
endfunction()

#             case                               exercise           version          verdict    hint, in part                     output
exercise_case(Swap.Shipped                       1_swap             shipped          "not done" "copies of p and q")
exercise_case(Swap.TakesAddresses                1_swap             takesaddresses   "not done" "void swappointers(int *&first")
exercise_case(Swap.Solved                        1_swap             solution         "done"     "")
exercise_case(Swap.SwapsTheInts                  1_swap             swapsints        "not done" "that changes the ints")
exercise_case(Swap.OneReference                  1_swap             onereference     "not done" "one parameter is a plain int *")
exercise_case(Swap.SwapsCopies                   1_swap             assignsnothing   "not done" "assign to them")
exercise_case(Swap.OverwritesFirst               1_swap             overwrites       "not done" "keep it in a local variable")
exercise_case(Swap.LosesAPointer                 1_swap             losesapointer    "not done" "the address q held")
exercise_case(Swap.Loops                         1_swap             loops            "not done" "an endless loop")
exercise_case(Swap.Recurses                      1_swap             recurses         "not done" "a function that calls itself")
exercise_case(Swap.Throws                        1_swap             throws           "not done" "find what throws")
exercise_case(Swap.Exits                         1_swap             exits            "not done" "let the function return")
exercise_case(Swap.Aborts                        1_swap             aborts           "not done" "abort ends the program")
exercise_case(Swap.ThrowsThroughNoexcept         1_swap             throwsthroughnoexcept "not done" "may not throw")
exercise_case(Swap.EndsAtOnce                    1_swap             endsatonce       "not done" "a check cannot see")
exercise_case(Swap.DeletesALocal                 1_swap             deletesalocal    "not done" "delete only what new made")
exercise_case(Swap.Prints                        1_swap             prints           "done"     ""                                "swapping")
exercise_case(Swap.PrintsAndCrashes              1_swap             printsandcrashes "not done" "a pointer that is null"          "about to crash")
exercise_case(PointerToPointer.Shipped           2_pointertopointer shipped          "not done" "pointer's address")
exercise_case(PointerToPointer.TakesAPointer     2_pointertopointer takesapointer    "not done" "void pointat(int **where")
exercise_case(PointerToPointer.Solved            2_pointertopointer solution         "done"     "")
exercise_case(PointerToPointer.StoresThroughNull 2_pointertopointer nullwhere        "not done" "check where before")
exercise_case(PointerToPointer.CopiesTheInt      2_pointertopointer copiesint        "not done" "store target, the address")
exercise_case(PointerToPointer.StoresIntoWhere   2_pointertopointer storesintowhere  "not done" "not into where")
exercise_case(PointerToPointer.SkipsANullP       2_pointertopointer skipsnullp       "not done" "check where alone")
exercise_case(Replace.Shipped                    3_replace          shipped          "not done" "can ever free it")
exercise_case(Replace.TakesTheAddress           3_replace          replaceaddress   "not done" "void replace(int *&ptr")
exercise_case(Replace.Solved                     3_replace          solution         "done"     "")
exercise_case(Replace.SolvedFreeingFirst         3_replace          deletefirst      "done"     "")
exercise_case(Replace.TakesACopy                 3_replace          replacecopy      "not done" "a copy of p")
exercise_case(Replace.DeletesTheNewInt           3_replace          deletesnew       "not done" "keep the new int")
exercise_case(Replace.DeletesTwice               3_replace          deletestwice     "not done" "delete each block once")
exercise_case(Replace.DeletesAnArray             3_replace          deletesarray     "not done" "delete[] is for what new[] makes")
exercise_case(Replace.NullsThePointer            3_replace          nullsptr         "not done" "ptr = new int(value)")
exercise_case(Replace.PointsToAStatic            3_replace          pointstostatic   "not done" "delete frees only what new made")
exercise_case(Replace.ChangesTheValue            3_replace          changesvalue     "not done" "instead of keeping the old one")
exercise_case(Replace.ForgetsTheValue            3_replace          forgetsvalue     "not done" "new int(value)")
exercise_case(Replace.MakesTwo                   3_replace          makestwo         "not done" "leave nothing else allocated")
exercise_case(Binding.Shipped                    4_binding          shipped          "not done" "binds to them too")
exercise_case(Binding.Solved                     4_binding          solution         "done"     "")
exercise_case(Binding.SolvedByValue              4_binding          constbyvalue     "done"     "")
exercise_case(Binding.ReferenceToPointerToConst  4_binding          constint         "not done" "make the reference const too")
exercise_case(Binding.ReferenceToConstPointer    4_binding          constpointer     "not done" "make the int const too")
exercise_case(Binding.PointerByValue             4_binding          pointerbyvalue   "not done" "take a pointer to const")
exercise_case(Binding.PointerToPointer           4_binding          pointertopointer "not done" "change only the parameter's type")
exercise_case(Binding.ReturnsOtherThanTheInt     4_binding          returnsaddress   "not done" "returns the int its argument")
exercise_case(Binding.DereferencesNull           4_binding          peeknull         "not done" "without dereferencing it")
exercise_case(Binding.NullIsNotZero              4_binding          nullminusone     "not done" "returns 0 for a null pointer")
exercise_case(UniquePtr.Shipped                  5_uniqueptr        shipped          "not done" "take only the value")
exercise_case(UniquePtr.Solved                   5_uniqueptr        solution         "done"     "")
exercise_case(UniquePtr.ReturnsARawPointer       5_uniqueptr        rawpointer       "not done" "return a std::unique")
exercise_case(UniquePtr.ReturnsEmpty             5_uniqueptr        returnsempty     "not done" "in one step")
exercise_case(UniquePtr.OwnsAStatic              5_uniqueptr        ownsstatic       "not done" "must own one made with new")
exercise_case(UniquePtr.OwnsItsParameter         5_uniqueptr        ownsparameter    "not done" "it may own only an int made with new")
exercise_case(UniquePtr.OwnsAnArray              5_uniqueptr        makesarray       "not done" "delete[] frees")
exercise_case(UniquePtr.DeletesItsInt            5_uniqueptr        deletesitsint    "not done" "delete nothing by hand")
exercise_case(UniquePtr.TwoOwners                5_uniqueptr        twoowners        "not done" "to no other owner")
exercise_case(UniquePtr.ForgetsTheValue          5_uniqueptr        forgetsvalue5    "not done" "make the int with the value")
exercise_case(UniquePtr.Leaks                    5_uniqueptr        leaks            "not done" "anything else leaks")
exercise_case(UniquePtr.Exits                    5_uniqueptr        exits5           "not done" "let the function return")
exercise_case(UniquePtr.TakesNoValue             5_uniqueptr        noparameter      "not done" "std::unique_ptr<int> makeint(int value)")
exercise_case(PushFront.Shipped                  6_pushfront        shipped          "not done" "lost the new node")
exercise_case(PushFront.Solved                   6_pushfront        solution         "done"     "")
exercise_case(PushFront.LinksItSecond            6_pushfront        pushfrontsecond  "not done" "the caller's pointer itself")
exercise_case(PushFront.LeavesAnEmptyListAlone   6_pushfront        pushfrontguard   "not done" "the caller's pointer itself")
exercise_case(PushFront.PointsToALocalNode       6_pushfront        pushfrontlocal   "not done" "make the node with new")
exercise_case(PushFront.NeverGivesTheValue       6_pushfront        pushfrontnovalue "not done" "make the node with the value")
exercise_case(PushFront.LosesTheRest             6_pushfront        pushfrontnext    "not done" "the node head pointed to before")
exercise_case(PushFront.LinksTheNodeToItself     6_pushfront        pushfrontself    "not done" "reads head before it moves")
exercise_case(PushFront.MakesTwoNodes            6_pushfront        pushfronttwice   "not done" "make one node")
exercise_case(PushFront.TakesTheAddress          6_pushfront        pushfrontaddress "not done" "void pushfront(Node *&head")
exercise_case(RemoveFirst.Shipped                7_removefirst      shipped          "not done" "the caller's head does")
exercise_case(RemoveFirst.Solved                 7_removefirst      solution         "done"     "")
exercise_case(RemoveFirst.SolvedThroughAddress   7_removefirst      removeaddress    "done"     "")
exercise_case(RemoveFirst.TakesACopy             7_removefirst      removecopy       "not done" "a copy of the caller's pointer")
exercise_case(RemoveFirst.KeepsTheNode           7_removefirst      removekeeps      "not done" "nothing can ever free it")
exercise_case(RemoveFirst.FreesWithoutUnlinking  7_removefirst      removelinked     "not done" "unlink the node before freeing it")
exercise_case(RemoveFirst.FreesTheNodeAfter      7_removefirst      removefreesnext  "not done" "delete found, not *link")
exercise_case(RemoveFirst.LosesTheRest           7_removefirst      removelosesrest  "not done" "and not to null")
exercise_case(RemoveFirst.StopsBeforeTheLast     7_removefirst      removeskipslast  "not done" "before it looks at the last node")
exercise_case(RemoveFirst.SkipsNodes             7_removefirst      removeskipsnodes "not done" "look at every node")
exercise_case(RemoveFirst.RemovesTheLastMatch    7_removefirst      removelastmatch  "not done" "stop looking once")
exercise_case(RemoveFirst.MovesValues            7_removefirst      removecopiesnext "not done" "move no value")
exercise_case(RemoveFirst.MakesANode             7_removefirst      removenewpointer "not done" "needs no new")
exercise_case(RemoveFirst.FreesTwice            7_removefirst      removetwice      "not done" "delete the node once")
exercise_case(RemoveFirst.GoesPastTheLast        7_removefirst      removeabsent     "not done" "the null after the last node")
exercise_case(RemoveFirst.GoesIntoAnEmptyList    7_removefirst      removeempty      "not done" "head itself is null")
exercise_case(RemoveFirst.NeverMovesOn           7_removefirst      removeforever    "not done" "link must move on")
exercise_case(RemoveFirst.TakesANode             7_removefirst      removenode       "not done" "void removefirst(Node *&head, int value)")
exercise_case(RemoveFirst.SkipsTwo               7_removefirst      removeskipstwo   "not done" "the other nodes stay")

# Every solution in one checker, each check an object library of its own, as
# a source's definitions are shared by every target that compiles it.
if(EXERCISE_CHECKERS)
  add_executable(exercises_solved)
  target_link_libraries(exercises_solved PRIVATE exercises_runner)
  file(GLOB solutions RELATIVE ${root}/exercises/solutions ${root}/exercises/solutions/*.cpp)
  foreach(solution IN LISTS solutions)
    string(REGEX REPLACE "\\.cpp$" "" exercise ${solution})
    add_library(exercises_solved_${exercise} OBJECT ${root}/exercises/check/${solution})
    target_compile_definitions(exercises_solved_${exercise} PRIVATE
      "EXERCISE=\"${root}/exercises/solutions/${solution}\"")
    target_link_libraries(exercises_solved_${exercise} PRIVATE reseat_settings)
    # clang-tidy reads each solution through the source beside it, as shipped.
    set_target_properties(exercises_solved_${exercise} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    target_link_libraries(exercises_solved PRIVATE exercises_solved_${exercise})
  endforeach()
endif()

# The checkers run whole: as shipped, only the first exercise gets its hint,
# as the README shows;
# with the first solved, only the second; with every solution, all are done;
# and an exercise that ends the program has every verdict said once.
if(EXERCISE_TESTS)
  checker_file(exercises shipped)
  exercise_test(Shipped.HintsTheFirstOnly -DCHECKER=${shipped}
                -DFILE=exercises/1_swap.cpp "-DVERDICT=not done" -DLAST=0 -DREADME=${root}/README.md)
  checker_file(exercises_Swap_Solved firstsolved)
  exercise_test(FirstSolved.HintsTheSecondOnly -DCHECKER=${firstsolved}
                -DFILE=exercises/2_pointertopointer.cpp "-DVERDICT=not done" -DLAST=1)
  # What the checker wrote before a child ends the program is not written again.
  checker_file(exercises_UniquePtr_Exits lastexits)
  exercise_test(LastExits.SaysEachOnce -DCHECKER=${lastexits}
                -DFILE=exercises/1_swap.cpp "-DVERDICT=not done" -DLAST=0)
  checker_file(exercises_solved solved)
  exercise_test(AllSolved.AreAllDone -DCHECKER=${solved} -DLAST=all)
  # From a path longer than Windows' MAX_PATH, 260 characters, too.
  string(REPEAT "long" 16 dir)
  exercise_test(AllSolved.AreAllDoneFromALongPath -DCHECKER=${solved} -DLAST=all
                -DCOPY_TO=${CMAKE_CURRENT_BINARY_DIR}/${dir}/${dir}/${dir}/${dir})
endif()
