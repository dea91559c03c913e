// The versions of exercise 5 that the tests check: as shipped, solved, and
// attempted wrongly (tests/attempts/5_uniqueptr/, each file named by its mistake),
// each in a namespace of its own, and what the checker must say of each.
#include "checks/5_uniqueptr/5_uniqueptr.hpp"
#include "cases_table.hpp"
#include "programs/standard.hpp"

// Each of internal linkage, as the other exercises' versions may name theirs
// alike.
namespace {

namespace shipped {
#include "../../exercises/5_uniqueptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace shipped

namespace solved {
#include "../../exercises/solutions/5_uniqueptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solved

namespace solvedwithexchange {
#include "../attempts/5_uniqueptr/solvedwithexchange.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solvedwithexchange

namespace twoowners {
#include "../attempts/5_uniqueptr/twoowners.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace twoowners

namespace copiesanddeletes {
#include "../attempts/5_uniqueptr/copiesanddeletes.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiesanddeletes

namespace copiesandleaks {
#include "../attempts/5_uniqueptr/copiesandleaks.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiesandleaks

namespace takesacopy {
#include "../attempts/5_uniqueptr/takesacopy.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesacopy

namespace readsthroughnull {
#include "../attempts/5_uniqueptr/readsthroughnull.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace readsthroughnull

namespace deletesandreturnsempty {
#include "../attempts/5_uniqueptr/deletesandreturnsempty.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletesandreturnsempty

namespace releasesbeforereturning {
#include "../attempts/5_uniqueptr/releasesbeforereturning.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace releasesbeforereturning

namespace returnsempty {
#include "../attempts/5_uniqueptr/returnsempty.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsempty

namespace returnsarawpointer {
#include "../attempts/5_uniqueptr/returnsarawpointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsarawpointer

namespace returnsasharedptr {
#include "../attempts/5_uniqueptr/returnsasharedptr.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsasharedptr

namespace ownsanarray {
#include "../attempts/5_uniqueptr/ownsanarray.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace ownsanarray

namespace ownsastatic {
#include "../attempts/5_uniqueptr/ownsastatic.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace ownsastatic

namespace deletestheint {
#include "../attempts/5_uniqueptr/deletestheint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace deletestheint

namespace releasesinsteadofreset {
#include "../attempts/5_uniqueptr/releasesinsteadofreset.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace releasesinsteadofreset

namespace makesanintfornull {
#include "../attempts/5_uniqueptr/makesanintfornull.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace makesanintfornull

namespace takestheaddress {
#include "../attempts/5_uniqueptr/takestheaddress.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takestheaddress

namespace exits {
#include "../attempts/5_uniqueptr/exits.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace exits

namespace takesaconstreference {
#include "../attempts/5_uniqueptr/takesaconstreference.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesaconstreference

namespace returnsasecondowner {
#include "../attempts/5_uniqueptr/returnsasecondowner.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace returnsasecondowner

namespace takesazeroasnoint {
#include "../attempts/5_uniqueptr/takesazeroasnoint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesazeroasnoint

namespace copiesdeletesandleavesp {
#include "../attempts/5_uniqueptr/copiesdeletesandleavesp.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace copiesdeletesandleavesp

namespace takesminusoneasnoint {
#include "../attempts/5_uniqueptr/takesminusoneasnoint.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace takesminusoneasnoint

} // namespace

// Builds the table afresh on each call and hands it back by value. A row is tied to its version by
// the template argument: check::uniqueptrcheck is specialised on the address of that namespace's
// adopt, so the row's name and the namespace must be kept in step by hand. The template has to
// accept functions of different types, since some versions return an int * or a
// std::shared_ptr<int>, or take something other than int *&. For those the mistake is a call or
// initialisation that would not compile, yet the row itself must compile so that the checker can
// report it.
std::vector<cases::Case> cases::uniqueptr()
{
    // Values go by position: name, check, verdict, what happened, why it matters, what to do, then
    // extras that a row may leave off. To give a tenth value, a row must also write the eighth and
    // ninth. Adjacent string literals join, so a comma lost between two texts merges them and
    // shifts the rest. Texts may be fragments: ReleasesBeforeReturning expects shorter pieces of
    // what ReturnsEmpty expects. In the drawings letters are addresses: TwoOwners has "| A |   | A
    // |   | 7 |", where p and owner both hold A, while Shipped has A and B, each leading to its
    // own 7.
    return {
        {"Shipped", check::uniqueptrcheck<&shipped::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner owns a new int, at another address, and p still points to the "
         "int it pointed to: two ints, where there was one",
         "adopt is to hand over the int p points to, the very one, at its address, and then p owns nothing "
         "(lessons/6-signature.md, \"std::unique_ptr\")",
         "make no new int: give the std::unique_ptr<int> the address ptr holds, then set ptr to null", "",
         cases::usual, "| A |   | B |   | 7 |   | 7 |"},
        {"Solved", check::uniqueptrcheck<&solved::adopt>, cases::done, "", "", "", ""},
        {"SolvedWithExchange", check::uniqueptrcheck<&solvedwithexchange::adopt>, cases::done, "", "", "", "",
         cases::usual, ""},
        {"TwoOwners", check::uniqueptrcheck<&twoowners::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner owns the int p points to, and p still points to it: the int has "
         "two owners",
         "owner deletes the int when it goes away; p, still owning it, would then lead to a freed int, which "
         "the caller would delete again: an int has one owner only, and the pointer that hands it over is "
         "left null (lessons/6-signature.md, \"std::unique_ptr\")",
         "the caller's pointer holds the same address until something stores null into it: set ptr to null "
         "once owner has the int",
         "", cases::usual, "| A |   | A |   | 7 |", "std::move"},
        {"CopiesAndDeletes", check::uniqueptrcheck<&copiesanddeletes::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner owns a new int, at another address, and the int p pointed to "
         "has been freed",
         "adopt hands over the int p points to, the very one, at its address: a new int made and the old one "
         "freed give a copy (lessons/6-signature.md, \"std::unique_ptr\")",
         "make no new int: give the std::unique_ptr<int> the address ptr holds, then set ptr to null", "",
         cases::usual, "@A freed   @B new"},
        {"CopiesAndLeaks", check::uniqueptrcheck<&copiesandleaks::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner owns a new int, at another address, and p is null: the int p "
         "pointed to is still allocated, and nothing points to it any more, so nothing can ever free it",
         "adopt is to hand over the int p points to, the very one, at its address, and makes no copy "
         "(lessons/6-signature.md, \"std::unique_ptr\")",
         "make no new int: give the std::unique_ptr<int> the address ptr holds, then set ptr to null", "",
         cases::usual, "@A lost   @B new"},
        {"TakesACopy", check::uniqueptrcheck<&takesacopy::adopt>, cases::notdone,
         "after auto owner = adopt(p), p is not null, and adopt cannot null it: its parameter is a copy "
         "of p, not a reference to it",
         "a parameter that is not a reference is a copy of the caller's pointer: adopt can set its copy to "
         "null, but not p (lessons/3-copy-or-address.md, \"A copy\")",
         "take the caller's pointer by reference, as the exercise has it: int *&ptr", "", cases::usual,
         "| A |   | A |   | 7 |"},
        {"ReadsThroughNull", check::uniqueptrcheck<&readsthroughnull::adopt>, cases::notdone,
         "adopt(p), with p null, crashed",
         "with p null there is no int, yet adopt went through p to read one: handing the int over needs only "
         "the address p holds, and a null one hands over nothing (lessons/6-signature.md, "
         "\"std::unique_ptr\")",
         "read nothing through ptr: neither *ptr nor anything that reads the int",
         "adopting an int holding 7", cases::usual, "| null |"},
        {"DeletesAndReturnsEmpty", check::uniqueptrcheck<&deletesandreturnsempty::adopt>, cases::notdone,
         "adopt(p) freed the int p pointed to, and returned an empty std::unique_ptr<int>",
         "adopt hands the int over, alive, to the std::unique_ptr<int> it returns: the int changes owner, "
         "and nothing frees it (lessons/6-signature.md, \"std::unique_ptr\")",
         "free nothing in adopt, neither with delete nor with a std::unique_ptr<int> that goes away within "
         "it; make the std::unique_ptr<int> that adopt returns from the address ptr holds, then set ptr to "
         "null",
         "", cases::usual, "| null |   | null |   | ? |"},
        {"ReturnsEmpty", check::uniqueptrcheck<&returnsempty::adopt>, cases::notdone,
         "adopt(p) returned an empty std::unique_ptr<int> and set p to null: nothing points to the int p "
         "pointed to any more, so nothing can ever free it",
         "the std::unique_ptr<int> that adopt returns is to own the int p pointed to: the int changes owner, "
         "from p to it, and is never left without one (lessons/6-signature.md, \"std::unique_ptr\")",
         "make the std::unique_ptr<int> that adopt returns from the address ptr holds, before ptr is set to "
         "null, and let nothing take the int from it before it is returned",
         "", cases::usual, "@A lost"},
        // The std::unique_ptr owns the int before p lets go of it, and then
        // lets go of it too.
        {"ReleasesBeforeReturning", check::uniqueptrcheck<&releasesbeforereturning::adopt>, cases::notdone,
         "adopt(p) returned an empty std::unique_ptr<int> and set p to null",
         "the int changes owner, from p to it, and is never left without one",
         "and let nothing take the int from it before it is returned", "", cases::usual, "@A lost",
         "before p lets go"},
        {"ReturnsARawPointer", check::uniqueptrcheck<&returnsarawpointer::adopt>, cases::notdone,
         "adopt(p) returns a raw int *, not the std::unique_ptr<int> the exercise asks for "
         "(std::unique_ptr<int> owner = adopt(p); would not compile)",
         "a raw pointer does not say that it owns the int: whoever gets one must remember to delete it, "
         "once, where a std::unique_ptr<int> says so, and deletes it by itself (lessons/6-signature.md, "
         "\"Which signature?\")",
         "return a std::unique_ptr<int>, as the exercise has it", ""},
        {"ReturnsASharedPtr", check::uniqueptrcheck<&returnsasharedptr::adopt>, cases::notdone,
         "adopt(p) returns a std::shared_ptr<int>, not a std::unique_ptr<int>, so std::unique_ptr<int> owner "
         "= adopt(p); does not compile",
         "a std::shared_ptr shares its int among owners, and counts them; the int here has one owner at a "
         "time, which is what std::unique_ptr says (lessons/6-signature.md, \"Which signature?\")",
         "return a std::unique_ptr<int>; a caller can still turn it into a std::shared_ptr if it needs one",
         ""},
        {"OwnsAnArray", check::uniqueptrcheck<&ownsanarray::adopt>, cases::notdone,
         "the std::unique_ptr<int> that adopt(p) returned, deleting its int, used delete on a block that "
         "new[] made",
         "what new[] makes, delete[] frees; delete is for what new makes",
         "free a block in the form that made it: new and delete, new[] and delete[]", "", cases::usual,
         "@B new"},
        {"OwnsAStatic", check::uniqueptrcheck<&ownsastatic::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner holds the address of an int that new did not make",
         "a std::unique_ptr deletes its int when it goes away, so it may own only an int made with new, such "
         "as the one p points to (lessons/6-signature.md, \"std::unique_ptr\")",
         "give the std::unique_ptr<int> the address ptr holds, then set ptr to null", "", cases::usual,
         "| null |   | ? |   | ? |"},
        {"DeletesTheInt", check::uniqueptrcheck<&deletestheint::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner holds the address of the int p pointed to, and that int was "
         "freed within the call",
         "the std::unique_ptr<int> is to own the int alive: it frees the int itself, once, when it goes "
         "away, "
         "and nothing in adopt may free it first, neither a delete nor another std::unique_ptr that owned it "
         "and went away (lessons/6-signature.md, \"std::unique_ptr\")",
         "free nothing in adopt: no delete, and no second std::unique_ptr<int> owning the int, which frees "
         "it "
         "as it goes away at the end of adopt; make one std::unique_ptr<int>, from the address ptr holds, "
         "and "
         "return that one",
         "", cases::usual, "| null |   | A |   | ? |"},
        {"ReleasesInsteadOfReset", check::uniqueptrcheck<&releasesinsteadofreset::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner owns the int p pointed to and p is null, but more blocks are "
         "allocated than before the call",
         "handing an int over makes nothing: a block made and let go of, with nothing left to free it, leaks "
         "(lessons/6-signature.md, \"std::unique_ptr\")",
         "make no new int at all (release() lets go of an int without deleting it; reset() deletes it)", ""},
        {"MakesAnIntForNull", check::uniqueptrcheck<&makesanintfornull::adopt>, cases::notdone,
         "after auto owner = adopt(p), with p null, owner holds the address of an int",
         "with p null there is no int to hand over: owner is left empty, as a std::unique_ptr<int> given a "
         "null pointer is, and p stays null (lessons/6-signature.md, \"std::unique_ptr\")",
         "with ptr null, make no int and store nothing into ptr", "", cases::usual,
         "| null |   | B |   | 0 |"},
        {"TakesTheAddress", check::uniqueptrcheck<&takestheaddress::adopt>, cases::notdone,
         "adopt(p), with p an int *, does not compile",
         "adopt takes the caller's int * itself, as the exercise has it, so that it can set it to null "
         "(lessons/5-binding.md, \"What binds to an int *&\")",
         "std::unique_ptr<int> adopt(int *&ptr)", ""},
        {"Exits", check::uniqueptrcheck<&exits::adopt>, cases::notdone,
         "adopt(p), with p null, ended the program, calling exit, instead of returning",
         "exit ends the whole program, and the check with it: let the function return",
         "take out the call of exit", "", cases::usual, ""},
        {"TakesAConstReference", check::uniqueptrcheck<&takesaconstreference::adopt>, cases::notdone,
         "after auto owner = adopt(p), p is not null, and adopt cannot null it: its parameter, an int *const "
         "&, names p itself, but as a const pointer, which nothing may be stored into",
         "a reference to a const pointer reads the caller's pointer but may not change it, and adopt is to "
         "leave p null (lessons/5-binding.md, \"Three more parameters\")",
         "take out the const, as the exercise has it: int *&ptr", "", cases::usual, "| A |   | A |   | 7 |"},
        {"ReturnsASecondOwner", check::uniqueptrcheck<&returnsasecondowner::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner holds the address of the int p pointed to, and that int was "
         "freed within the call",
         "the std::unique_ptr<int> is to own the int alive: it frees the int itself, once, when it goes "
         "away, "
         "and nothing in adopt may free it first, neither a delete nor another std::unique_ptr that owned it "
         "and went away (lessons/6-signature.md, \"std::unique_ptr\")",
         "free nothing in adopt: no delete, and no second std::unique_ptr<int> owning the int, which frees "
         "it "
         "as it goes away at the end of adopt; make one std::unique_ptr<int>, from the address ptr holds, "
         "and "
         "return that one",
         "", cases::usual, "| null |   | A |   | ? |"},
        {"TakesAZeroAsNoInt", check::uniqueptrcheck<&takesazeroasnoint::adopt>, cases::notdone,
         "after auto owner = adopt(p), with p pointing to an int holding 0, owner owns nothing and p still "
         "points to the int it pointed to, where done owner would hold the int p pointed to and p would be "
         "null",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\"",
         "work through the call by hand, one statement at a time", "", cases::usual,
         "after it:\n    p       owner\n    +---+   +------+   +---+\n    | A |   | null |   | 0 |"},
        {"CopiesDeletesAndLeavesP", check::uniqueptrcheck<&copiesdeletesandleavesp::adopt>, cases::notdone,
         "after auto owner = adopt(p), owner owns a new int, at another address, the int p pointed to has "
         "been freed, and p still holds the address where that int was",
         "adopt hands over the int p points to, the very one, at its address: a new int made and the old one "
         "freed give a copy (lessons/6-signature.md, \"std::unique_ptr\")",
         "make no new int: give the std::unique_ptr<int> the address ptr holds, then set ptr to null", "",
         cases::usual, "| A |   | B |   | ? |      | 7 |"},
        {"TakesMinusOneAsNoInt", check::uniqueptrcheck<&takesminusoneasnoint::adopt>, cases::notdone,
         "after auto owner = adopt(p), with p pointing to an int holding -1, owner owns nothing and p still "
         "points to the int it pointed to, where done owner would hold the int p pointed to and p would be "
         "null",
         "on this call your code leaves something other than done would: compare the drawing's \"after "
         "it:\" with its \"done, it would be:\", and follow your code through the call from before it",
         "work through the call by hand, one statement at a time, on what the drawing shows before it: the "
         "first statement that leaves something other than done would is the one to change",
         "", cases::usual, "| A |   | null |   | -1 |"},
    };
}

// Pairs the exercise's name with a fresh set of cases and the banned pieces of code. The pieces
// are literal text, so their exact spelling matters: "reset(ptr" leaves ReleasesInsteadOfReset
// free to speak of "reset()", and "exchange(ptr" stops before the comma, so it covers a call
// whatever its second argument is. The texts in the rows above keep to this by using words, such
// as "set ptr to null" where the code would be "ptr = nullptr". When rewording a row, keep to
// words too; when the answer gains another way of writing it, add its telling piece here.
cases::Exercise cases::uniqueptrtable()
{
    // The pieces of the answer's code that the exercise's own task does not
    // state: no line the checker writes by default may hold one.
    return {"UniquePtr",
            uniqueptr(),
            {"ptr = nullptr", "unique_ptr<int>(ptr)", "owner(ptr)", "exchange(ptr", "reset(ptr"}};
}
