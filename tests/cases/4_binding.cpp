// The versions of exercise 4 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/4_binding/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "checks/4_binding/4_binding.hpp"
#include "cases_table.hpp"
#include "programs/standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/4_binding.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace solved {
#include "../../exercises/solutions/4_binding.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace solvedwithaconstreference {
#include "../attempts/4_binding/solvedwithaconstreference.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solvedwithaconstreference

namespace takesbestbyvalue {
#include "../attempts/4_binding/takesbestbyvalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesbestbyvalue

namespace bestnotconst {
#include "../attempts/4_binding/bestnotconst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace bestnotconst

namespace bestavolatilepointer {
#include "../attempts/4_binding/bestavolatilepointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace bestavolatilepointer

namespace pointertopointer {
#include "../attempts/4_binding/pointertopointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointertopointer

namespace referencetopointertoconst {
#include "../attempts/4_binding/referencetopointertoconst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace referencetopointertoconst

namespace fixesbestonly {
#include "../attempts/4_binding/fixesbestonly.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace fixesbestonly

namespace pointerbyvalue {
#include "../attempts/4_binding/pointerbyvalue.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace pointerbyvalue

namespace referencetoconstpointer {
#include "../attempts/4_binding/referencetoconstpointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace referencetoconstpointer

namespace keepssmaller {
#include "../attempts/4_binding/keepssmaller.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace keepssmaller

namespace dereferencesnullbest {
#include "../attempts/4_binding/dereferencesnullbest.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace dereferencesnullbest

namespace dereferencesnullcandidate {
#include "../attempts/4_binding/dereferencesnullcandidate.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace dereferencesnullcandidate

namespace movesonequal {
#include "../attempts/4_binding/movesonequal.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace movesonequal

namespace candidateanrvaluereference {
#include "../attempts/4_binding/candidateanrvaluereference.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace candidateanrvaluereference

namespace copiesthelargerint {
#include "../attempts/4_binding/copiesthelargerint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiesthelargerint

namespace takesanullbestaszero {
#include "../attempts/4_binding/takesanullbestaszero.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesanullbestaszero

namespace clearsbestfirst {
#include "../attempts/4_binding/clearsbestfirst.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace clearsbestfirst

} // namespace

// Each row ties a version's keepmax to a check made for it at compile time, so versions with
// unlike parameter types can stand in one table. The rows about types turn on which arguments a
// parameter accepts: best and q are const int *, p is an int *, and &x and nullptr are rvalues. A
// candidate taken as const int * accepts them all, since an int * converts to it. Taken as const
// int *&, it accepts q but not p, whose conversion makes a temporary that a non-const reference
// cannot bind to. Taken as int *, it refuses only q, which would lose its const.
std::vector<cases::Case> cases::binding()
{
    // The rows about the body each need values that set the mistake apart. MovesOnEqual needs two
    // ints of 2, since > and >= differ only on a tie. TakesANullBestAsZero needs a null best and a
    // candidate of 0: 0 > 0 is false, so best stays null, whereas a candidate of 2 would move it
    // and hide the mistake. CopiesTheLargerInt needs the ints compared as well as the pointer, as
    // x has gone from 2 to 3. In the drawings A stands for the address of x and B for that of y,
    // except in DereferencesNullBest, where A is the address p holds.
    return {
        {"Shipped", check::bindingcheck<&shipped::keepmax>, cases::notdone,
         "keepmax(best, p), keepmax(best, q), keepmax(best, &x) and keepmax(best, nullptr) do not compile: "
         "the first parameter does not take best, a const int *, nor the second q, &x or nullptr",
         "an int *& binds only to a pointer of type exactly int * that can be stored into, and best is a "
         "const int * (lessons/5-binding.md, \"What binds to an int *&\")",
         "make the first parameter a reference to a const int *: const int *&best", ""},
        {"Solved", check::bindingcheck<&solved::keepmax>, cases::done, "", "", "", ""},
        {"SolvedWithAConstReference", check::bindingcheck<&solvedwithaconstreference::keepmax>, cases::done,
         "", "", "", ""},
        {"TakesBestByValue", check::bindingcheck<&takesbestbyvalue::keepmax>, cases::notdone,
         "after keepmax(best, &y), with best pointing to x, which holds 2, and y holding 3, best still "
         "points to x",
         "best's parameter is a copy of the caller's pointer: a parameter taken by value is a box of its "
         "own, and moving it leaves the caller's best where it was (lessons/3-copy-or-address.md, \"A "
         "copy\")",
         "take best by reference to the caller's pointer: const int *&best", "", cases::usual,
         "after it:\n    best    x       y\n    +---+   +---+   +---+\n    | A |   | 2 |   | 3 |"},
        {"BestNotConst", check::bindingcheck<&bestnotconst::keepmax>, cases::notdone,
         "keepmax(best, p), keepmax(best, q), keepmax(best, &x) and keepmax(best, nullptr) do not compile: "
         "the first parameter does not take best, a const int *, nor the second q",
         "an int *& binds only to a pointer of type exactly int * that can be stored into, and best is a "
         "const int * (lessons/5-binding.md, \"What binds to an int *&\")",
         "make the first parameter a reference to a const int *: const int *&best", ""},
        {"BestAVolatilePointer", check::bindingcheck<&bestavolatilepointer::keepmax>, cases::notdone,
         "keepmax(best, p), keepmax(best, q), keepmax(best, &x) and keepmax(best, nullptr) do not compile: "
         "the first parameter does not take best, a const int *, nor the second q",
         "the first parameter must take best, a const int *, and reach the caller's own pointer, to move it "
         "(lessons/5-binding.md, \"What binds to an int *&\")",
         "const int *&best", ""},
        {"PointerToPointer", check::bindingcheck<&pointertopointer::keepmax>, cases::notdone,
         "keepmax(best, p), keepmax(best, q), keepmax(best, &x) and keepmax(best, nullptr) do not compile: "
         "the first parameter does not take best, a const int *",
         "the calls pass best itself, not its address, &best, as a pointer to a pointer would need; a "
         "reference reaches the caller's pointer with the calls as they are written "
         "(lessons/3-copy-or-address.md, \"The pointer's address\")",
         "take best as a reference to the caller's pointer, const int *&best, and use best, not *best, in "
         "the body, as the exercise had it",
         ""},
        {"ReferenceToPointerToConst", check::bindingcheck<&referencetopointertoconst::keepmax>,
         cases::notdone, "keepmax(best, p), keepmax(best, &x) and keepmax(best, nullptr) do not compile",
         "the candidate's parameter refers to a const int * variable of the caller's, and to nothing else: "
         "not to &x or "
         "nullptr, which are rvalues, nor to p, which is an int * (lessons/5-binding.md, \"Three more "
         "parameters\")",
         "keepmax never moves the candidate, so it needs no reference to the caller's pointer: take a copy, "
         "const int *candidate",
         ""},
        {"FixesBestOnly", check::bindingcheck<&fixesbestonly::keepmax>, cases::notdone,
         "keepmax(best, q), keepmax(best, &x) and keepmax(best, nullptr) do not compile",
         "a non-const lvalue reference binds to no rvalue, and one through which an int * may be assigned "
         "cannot name a const int *: &x and nullptr are rvalues, and q is a const int *, not an int * "
         "(lessons/5-binding.md, \"What binds to an int *&\")",
         "keepmax never moves the candidate, so it needs no reference to the caller's pointer: take a copy, "
         "const int *candidate",
         ""},
        {"PointerByValue", check::bindingcheck<&pointerbyvalue::keepmax>, cases::notdone,
         "keepmax(best, q) does not compile",
         "q is a pointer to const int, and converts to no pointer through which its int could be changed, as "
         "it could through the second parameter (lessons/5-binding.md, \"Where const stands\")",
         "make the candidate's int const: const int *candidate", ""},
        {"ReferenceToConstPointer", check::bindingcheck<&referencetoconstpointer::keepmax>, cases::notdone,
         "keepmax(best, q) does not compile",
         "q is a pointer to const int, and converts to no pointer through which its int could be changed, as "
         "it could through the second parameter (lessons/5-binding.md, \"Where const stands\")",
         "make the candidate's int const: const int *candidate", ""},
        {"KeepsSmaller", check::bindingcheck<&keepssmaller::keepmax>, cases::notdone,
         "after keepmax(best, &y), with best pointing to x, which holds 2, and y holding 3, best still "
         "points to x; after keepmax(best, &small), with best pointing to y, which holds 3, and small "
         "holding 1, best points to small",
         "best went to the smaller int and stayed off the larger one: keepmax keeps the larger, as the body "
         "the exercise gave did, and the exercise changes only the parameters' types",
         "compare as the exercise had it: *candidate > *best", "", cases::usual,
         "after it:\n    best    x       y\n    +---+   +---+   +---+\n    | A |   | 2 |   | 3 |"},
        {"DereferencesNullBest", check::bindingcheck<&dereferencesnullbest::keepmax>, cases::notdone,
         "keepmax(best, p) crashed",
         "best is null here, pointing to no int: there is no int of best's to compare with, and going "
         "through a null pointer crashes (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "look whether best is null before *best, as the exercise's body did", "", cases::usual,
         "| null |   | A |   | 2 |"},
        {"DereferencesNullCandidate", check::bindingcheck<&dereferencesnullcandidate::keepmax>,
         cases::notdone, "keepmax(best, nullptr) crashed",
         "the candidate is null here, the address of no int: going through it crashes, and a null candidate "
         "changes nothing (lessons/3-copy-or-address.md, \"The pointer's address\")",
         "look whether candidate is null before *candidate, as the exercise's body did", "", cases::usual,
         "| B |   | 3 |"},
        {"MovesOnEqual", check::bindingcheck<&movesonequal::keepmax>, cases::notdone,
         "after keepmax(best, p) with best = &x, p = &y, x = 2, y = 2, best points to y, whose int equals "
         "x's, where done it would still point to x",
         "a candidate whose int is equal to best's leaves best where it is: only a larger int moves best, as "
         "the exercise says, and as the body it gave did",
         "keep the body as the exercise had it: best = candidate only when *candidate > *best, not when they "
         "are equal",
         "", cases::usual,
         "after it:\n    best    p       x       y\n    +---+   +---+   +---+   +---+\n    | B |   | B |   | "
         "2 "
         "|   | 2 |"},
        {"CandidateAnRvalueReference", check::bindingcheck<&candidateanrvaluereference::keepmax>,
         cases::notdone, "keepmax(best, p) and keepmax(best, q) do not compile",
         "a reference written with &&, an rvalue reference, binds to rvalues, such as &x and nullptr, "
         "never to an lvalue of its own type, nor (as g++ and clang++ read the rule) to one whose type "
         "differs from it only in const, such as p (lessons/5-binding.md, \"What binds to an int *&\")",
         "keepmax only reads the candidate, and copies the address it holds: take a copy, const int "
         "*candidate",
         ""},
        {"CopiesTheLargerInt", check::bindingcheck<&copiesthelargerint::keepmax>, cases::notdone,
         "after keepmax(best, &y) with best = &x, x = 2, y = 3, best still points to x and x holds 3, where "
         "done best would point to y and x would hold 2",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\"",
         "work through the call by hand, one statement at a time", "", cases::usual,
         "after it:\n    best    x       y\n    +---+   +---+   +---+\n    | A |   | 3 |   | 3 |"},
        {"TakesANullBestAsZero", check::bindingcheck<&takesanullbestaszero::keepmax>, cases::notdone,
         "after keepmax(best, p) with best = nullptr, p = &y, x = 2, y = 0, best is still null, where done "
         "best would point to y",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "| null |   | B |   | 0 |"},
        {"ClearsBestFirst", check::bindingcheck<&clearsbestfirst::keepmax>, cases::notdone,
         "keepmax(best, best) with best = &x, x = 2, y = 3 crashed",
         "a crash most often comes from going through a pointer that is null, freed or never set, or from a "
         "recursion that never stops",
         "print each pointer with std::cout before going through it.  The checker shows the first lines "
         "printed, up to 20, each marked \"out:\"; where fewer were printed, the last one shown is the last "
         "print before the crash",
         ""},
    };
}

// Joins the exercise's name, the rows from binding() and the phrases that give the answer away.
// "const int *const &" needs an entry of its own, as the const before the & keeps "const int *&"
// from matching it; a candidate of that type also takes p, q, &x and nullptr. The fourth and fifth
// texts of the rows may say "int *&" or "a const int *", but none of the three phrases whole,
// while many sixth texts do give the answer. When searching the rows for a phrase, mind the joined
// literals: CandidateAnRvalueReference splits "const int *candidate" over two source lines.
cases::Exercise cases::bindingtable()
{
    // The pieces of the answer's code that the exercise's own task does not
    // state: no line the checker writes by default may hold one.
    return {"Binding", binding(), {"const int *&", "const int *candidate", "const int *const &"}};
}
