// The versions of exercise 3 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/3_replace/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "checks/3_replace/3_replace.hpp"
#include "cases_table.hpp"
#include "programs/standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/3_replace.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace takestheaddress {
#include "../attempts/3_replace/takestheaddress.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddress

namespace solved {
#include "../../exercises/solutions/3_replace.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace solvedfreeingfirst {
#include "../attempts/3_replace/solvedfreeingfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solvedfreeingfirst

namespace takesacopy {
#include "../attempts/3_replace/takesacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesacopy

namespace deletesthenewint {
#include "../attempts/3_replace/deletesthenewint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesthenewint

namespace deletestwice {
#include "../attempts/3_replace/deletestwice.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletestwice

namespace deletesanarray {
#include "../attempts/3_replace/deletesanarray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesanarray

namespace nullsthepointer {
#include "../attempts/3_replace/nullsthepointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace nullsthepointer

namespace pointstoastatic {
#include "../attempts/3_replace/pointstoastatic.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointstoastatic

namespace changesthevalue {
#include "../attempts/3_replace/changesthevalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace changesthevalue

namespace forgetsthevalue {
#include "../attempts/3_replace/forgetsthevalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace forgetsthevalue

namespace makestwo {
#include "../attempts/3_replace/makestwo.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makestwo

namespace freeswithfree {
#include "../attempts/3_replace/freeswithfree.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace freeswithfree

namespace writesafterdeleting {
#include "../attempts/3_replace/writesafterdeleting.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace writesafterdeleting

namespace deleteswhatmallocmade {
#include "../attempts/3_replace/deleteswhatmallocmade.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deleteswhatmallocmade

namespace printswithahelper {
#include "../attempts/3_replace/printswithahelper.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace printswithahelper

namespace keepsanequalint {
#include "../attempts/3_replace/keepsanequalint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace keepsanequalint

namespace takesaconstreference {
#include "../attempts/3_replace/takesaconstreference.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesaconstreference

namespace writespastascratcharray {
#include "../attempts/3_replace/writespastascratcharray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace writespastascratcharray

namespace writesbeforeascratcharray {
#include "../attempts/3_replace/writesbeforeascratcharray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace writesbeforeascratcharray

namespace writespastthenewint {
#include "../attempts/3_replace/writespastthenewint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace writespastthenewint

namespace leaksascratcharraywrittenpast {
#include "../attempts/3_replace/leaksascratcharraywrittenpast.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace leaksascratcharraywrittenpast

namespace makesahugescratcharray {
#include "../attempts/3_replace/makesahugescratcharray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makesahugescratcharray

} // namespace

// The words of a store outside a block, which several attempts make.
const char *const overrunhint =
    "a block holds what it was made for and no more: an index, or a pointer moved along a block, must stay "
    "within it, from its first element to its last";
// Four rows below share this pair of texts, so rewording either one changes what is expected of
// all four. Neither names a direction, because the rows cover both: their fourth text tells "past
// its end" from "before its start". With n = 3 the elements are 0, 1 and 2, so a store to index 3
// is past the end and one to index -1 is before the start. After a plain new T, index 1 is already
// outside. The compiler joins the adjacent literals with nothing between them, so the space
// closing the first piece has to stay.
const char *const overrunmore = "find the store through an index or a moved pointer, and the element it "
                                "reached: new T[n] makes elements 0 to n - 1, and new T just one";

// Builds the rows of the table afresh on each call. The address of each version's replace is a
// template argument, so every row gets a check of its own, bound at compile time to that one
// function. The versions differ in their parameter types, as TakesTheAddress, TakesACopy and
// TakesAConstReference show, so a plain list of function pointers of one type could not hold them.
// A call that "does not compile" is thus a verdict the check reports in words, while this file
// itself still has to compile. A new version needs both its namespace above and a row here.
std::vector<cases::Case> cases::replace()
{
    // Values are matched to the fields of a row by position, so cases::usual has to be written out
    // wherever a drawing follows it; shorter rows leave both to their defaults. The drawings are
    // pieces, with @A the old int and @B the new one: Shipped expects A lost and B new,
    // DeletesTheNewInt expects B freed. In ChangesTheValue p still holds A, and the int there has
    // become 2. KeepsAnEqualInt is the row whose text has replace(p, 1) on an int already holding
    // 1: code that keeps the old int only when the values are equal does nothing wrong on
    // replace(p, 2).
    return {
        {"Shipped", check::replacecheck<&shipped::replace>, cases::notdone,
         "after replace(p, 2), p points to a new int holding 2, but the int it pointed to before is still "
         "allocated",
         "nothing points to the old int any more, so nothing can ever free it: free it while its address is "
         "still known (lessons/4-ownership.md, \"Freeing the old int\")",
         "keep the new int's address in a variable of its own, delete ptr while it still leads to the old "
         "int, "
         "and only then store the new address into ptr",
         "", cases::usual, "@A lost   @B new"},
        {"TakesTheAddress", check::replacecheck<&takestheaddress::replace>, cases::notdone,
         "replace(p, 2), with p an int *, does not compile",
         "replace takes the caller's pointer and the new value, as the exercise had it (lessons/1-memory.md, "
         "\"One pointer, two names\")",
         "void replace(int *&ptr, int value)", ""},
        {"Solved", check::replacecheck<&solved::replace>, cases::done, "", "", "", ""},
        {"SolvedFreeingFirst", check::replacecheck<&solvedfreeingfirst::replace>, cases::done, "", "", "",
         ""},
        {"TakesACopy", check::replacecheck<&takesacopy::replace>, cases::notdone,
         "replace(p, 2) cannot move p: its parameter is a copy of p, not a reference to it",
         "replace got a copy of p: a parameter that is not a reference is a copy of the caller's pointer, "
         "and storing into it leaves p as it was (lessons/3-copy-or-address.md, \"A copy\")",
         "take the caller's pointer by reference, as the exercise had it: int *&ptr", ""},
        {"DeletesTheNewInt", check::replacecheck<&deletesthenewint::replace>, cases::notdone,
         "after replace(p, 2), p points to an int that has been freed",
         "replace freed the int p points to now: keep the new int, and free the one p pointed to before "
         "(lessons/4-ownership.md, \"Freeing the old int\")",
         "keep the new int's address in a variable of its own, delete ptr while it still leads to the old "
         "int, "
         "and only then store the new address into ptr",
         "", cases::usual, "@B freed"},
        {"DeletesTwice", check::replacecheck<&deletestwice::replace>, cases::notdone,
         "replace(p, 2) deleted a block that had already been deleted",
         "delete each block once: after delete p the block is gone, and the value left in p is no longer a "
         "valid address, fit only to be given another",
         "find the two deletes that reach the same block, and keep the one after its last use", ""},
        {"DeletesAnArray", check::replacecheck<&deletesanarray::replace>, cases::notdone,
         "replace(p, 2) used delete[] on a block that new made, not new[]",
         "delete[] is for what new[] makes; what new makes, delete frees",
         "free a block in the form that made it: new and delete, new[] and delete[]", ""},
        {"NullsThePointer", check::replacecheck<&nullsthepointer::replace>, cases::notdone,
         "after replace(p, 2), p is null",
         "the caller's p must point to a new int holding value, as the exercise made it before your change "
         "(lessons/4-ownership.md, \"Freeing the old int\")",
         "make the new int with new int(value), free the old one, and store the new int's address into ptr",
         ""},
        {"PointsToAStatic", check::replacecheck<&pointstoastatic::replace>, cases::notdone,
         "after replace(p, 2), p points to an int that new did not make",
         "the caller's next replace(p, ...) deletes the int p points to, and delete frees only what new made "
         "(lessons/4-ownership.md, \"Freeing the old int\")",
         "make the new int with new: new int(value)", ""},
        {"ChangesTheValue", check::replacecheck<&changesthevalue::replace>, cases::notdone,
         "after replace(p, 2), p still points to the int it pointed to before",
         "make a new int holding value and point ptr to it, instead of keeping the old one, even when it "
         "holds value already (lessons/4-ownership.md, \"Freeing the old int\")",
         "make the new int with new int(value) and keep its address in a variable of its own, delete ptr, "
         "then "
         "store the new address into ptr",
         "", cases::usual, "| A |   | 2 |"},
        {"ForgetsTheValue", check::replacecheck<&forgetsthevalue::replace>, cases::notdone,
         "after replace(p, 2), p points to a new int, which does not hold 2",
         "the new int holds the value replace is given", "make the new int with the value: new int(value)",
         ""},
        {"MakesTwo", check::replacecheck<&makestwo::replace>, cases::notdone,
         "after replace(p, 2), more blocks are allocated than before it",
         "make one new int and free the old one, and leave nothing else allocated (lessons/4-ownership.md, "
         "\"Freeing the old int\")",
         "one new, of the new int, and one delete, of the old one", ""},
        {"FreesWithFree", check::replacecheck<&freeswithfree::replace>, cases::notdone,
         "replace(p, 2) used free on a block that new made",
         "new and delete go together, and malloc and free: free runs no destructor, and may not take what "
         "new made",
         "what new made, delete frees: use delete in place of free", ""},
        {"WritesAfterDeleting", check::replacecheck<&writesafterdeleting::replace>, cases::notdone,
         "replace(p, 2) wrote into a block after deleting it",
         "once deleted, a block is no longer the program's: nothing may be stored into it, whatever pointer "
         "still leads there",
         "look for a store through a pointer after the delete of what it points to: store before the delete, "
         "or not at all",
         ""},
        {"DeletesWhatMallocMade", check::replacecheck<&deleteswhatmallocmade::replace>, cases::notdone,
         "replace(p, 2) used delete on a block that malloc made",
         "malloc and free go together, and new and delete: delete may not take what malloc made",
         "make the block with new in place of malloc, or free it with free", ""},
        {"PrintsWithAHelper", check::replacecheck<&printswithahelper::replace>, cases::done, "", "", "",
         "replacing 1"},
        {"KeepsAnEqualInt", check::replacecheck<&keepsanequalint::replace>, cases::notdone,
         "after replace(p, 1) with p's int holding 1, p still points to the int it pointed to before",
         "make a new int holding value and point ptr to it, instead of keeping the old one, even when it "
         "holds value already (lessons/4-ownership.md, \"Freeing the old int\")",
         "make the new int with new int(value) and keep its address in a variable of its own, delete ptr, "
         "then "
         "store the new address into ptr",
         "", cases::usual, "@A freed   @B new"},
        {"TakesAConstReference", check::replacecheck<&takesaconstreference::replace>, cases::notdone,
         "replace(p, 2) cannot move p: its parameter is an int *const &, which names p but may not store "
         "into it",
         "a reference to a const pointer, int *const &, names the caller's p itself, but nothing may be "
         "stored into p through it (ahead: lessons/5-binding.md, \"Three more parameters\")",
         "take out the const: int *&ptr, as the exercise had it", ""},
        // A store outside a block is seen at the block's delete, though
        // nothing else of the call shows it; before the next call, if the
        // call left the block allocated; or once the check is over, where
        // it outweighs the check's verdict.
        {"WritesPastAScratchArray", check::replacecheck<&writespastascratcharray::replace>, cases::notdone,
         "replace(p, 2) wrote outside a block that new made (past its end)", overrunhint, overrunmore, ""},
        {"WritesBeforeAScratchArray", check::replacecheck<&writesbeforeascratcharray::replace>,
         cases::notdone, "replace(p, 2) wrote outside a block that new made (before its start)", overrunhint,
         overrunmore, ""},
        {"WritesPastTheNewInt", check::replacecheck<&writespastthenewint::replace>, cases::notdone,
         "replace(p, 2) wrote outside a block that new made (past its end)", overrunhint, overrunmore, ""},
        {"LeaksAScratchArrayWrittenPast", check::replacecheck<&leaksascratcharraywrittenpast::replace>,
         cases::notdone, "replace(p, 2) wrote outside a block that new made (past its end)", overrunhint,
         overrunmore, ""},
        {"MakesAHugeScratchArray", check::replacecheck<&makesahugescratcharray::replace>, cases::notdone,
         "replace(p, 2) ran out of memory",
         "new could not make a block: one far larger than the exercise needs was asked for, or blocks were "
         "made without end",
         "print the size given to each new[], and what each loop makes, with std::cout: no block an exercise "
         "needs is large, and a check refuses any larger than 64 MiB",
         ""},
    };
}

// Joins the exercise's name, the rows from replace() and the phrases that give the answer away.
// The sixth texts of some rows do hold such a phrase: Shipped, DeletesTheNewInt, ChangesTheValue
// and KeepsAnEqualInt all say "delete ptr" there. Their fourth and fifth texts do not, and new
// wording in those two has to keep it so. DeletesTwice shows how near a text may come: its fifth
// says "delete p the block", which does not contain "delete ptr". Likewise TakesAConstReference
// writes "int *const &", which is not "int *const old". If the solution's variable names change,
// these phrases have to follow.
cases::Exercise cases::replacetable()
{
    // The pieces of the answer's code that the exercise's own task does not
    // state: no line the checker writes by default may hold one.
    return {"Replace", replace(), {"delete ptr", "delete old", "int *const old"}};
}
