// The parts of exercise 2's check that are the same whatever the learner
// wrote: the cases it tries, how it names and draws them, its judges' words,
// and what the exercise's solution leaves of each case.  Compiled once,
// apart from the learner's file, so that an edit of the exercise compiles
// only what depends on it (2_pointertopointer.hpp).
#include "checks/2_pointertopointer/2_pointertopointer.hpp"

namespace check::pointertopointer {

// The solution, in a namespace of its own: it includes no standard header,
// which could not be included for the first time inside a namespace.
namespace solution {
#include "../../../solutions/2_pointertopointer.cpp" // NOLINT(bugprone-suspicious-include)
} // namespace solution

// Named and null calls already have judges of their own; this test keeps others() from trying them
// a second time.
bool namedbyexercise(const Case &c)
{
    // `named` stores bare states, so each is made into a call with &p and &q before comparing. The
    // state {x, y, 2, 1} given as order(&q, &p) is therefore not named and stays among the others.
    const bool ofpandq = std::any_of(named.begin(), named.end(), [&c](const State &state) {
        return c == Case{Given::p, Given::q, state};
    });
    // `nulls` stores whole cases, arguments included, so a plain search is enough.
    return ofpandq || std::find(nulls.begin(), nulls.end(), c) != nulls.end();
}

// Appends at most four cases. For &p, &q with x 2 and y 1, the two pointings that split p and q
// over the ints are named, so only both at x and both at y are added; for nullptr, &q on the same
// ints, three are.
void addpointings(std::vector<Case> &all, Given first, Given second, int x, int y)
{
    for (const To p : {To::x, To::y}) {
        // q runs through y first, so each group opens with p at x and q at y.
        for (const To q : {To::y, To::x}) {
            const Case c{first, second, {p, q, x, y}};
            if (!namedbyexercise(c)) {
                all.push_back(c);
            }
        }
    }
}

// The order of the list matters, as othercalls() stops at the first case that differs. 16 pairs of
// ints, 9 pairs of arguments and 4 pointings make 576 calls; less the 5 named and the 2 with a
// null argument, 569 remain.
std::vector<Case> others()
{
    // The ints the check has always tried first, then every other pair of
    // -1, 0, 1 and 2: an int of zero, or one below it, is as much an int to
    // order as any.
    std::vector<std::array<int, 2>> pairs{{2, 1}, {1, 2}, {2, 2}};
    // The loops produce all 16 pairs, three of which are in the list already; the search skips
    // those, so 13 are added behind them, starting with {2, 0}.
    for (const int x : {2, 1, 0, -1}) {
        for (const int y : {1, 2, 0, -1}) {
            if (std::find(pairs.begin(), pairs.end(), std::array<int, 2>{x, y}) == pairs.end()) {
                pairs.push_back({x, y});
            }
        }
    }
    std::vector<Case> all;
    // The ints vary slowest and the pointings fastest. The first case kept is order(&p, &q) with p
    // and q both at x, x 2 and y 1, since the pointing before it is a named one.
    for (const auto &[x, y] : pairs) {
        for (const Given first : {Given::p, Given::q, Given::null}) {
            for (const Given second : {Given::q, Given::p, Given::null}) {
                addpointings(all, first, second, x, y);
            }
        }
    }
    return all;
}

const char *argument(Given given)
{
    switch (given) {
    case Given::p: return "&p";
    case Given::q: return "&q";
    // Null leaves the switch for the return below it, so every path returns a string.
    case Given::null: break;
    }
    return "nullptr";
}

// With `listed` the text is the bare call, such as order(nullptr, &q). Without it, the state
// follows: order(&q, &p) with p = &x, q = &y, x = 2, y = 1.
std::string name(const Case &c, bool listed)
{
    std::string text = std::string("order(") + argument(c.first) + ", " + argument(c.second) + ")";
    if (listed) {
        return text;
    }
    // Anything but x is written as &y. That holds for the state before a call, where p and q start
    // at x or y, but would misname a null or foreign address left after one.
    const auto code = [](To to) { return to == To::x ? "&x" : "&y"; };
    return text + " with p = " + code(c.before.p) + ", q = " + code(c.before.q) +
           ", x = " + std::to_string(c.before.x) + ", y = " + std::to_string(c.before.y);
}

// The arguments come from `c` and the contents from `state`, so drawing() can pass the same case
// three times with different states and get three pictures with the same boxes.
std::string boxes(const Case &c, const State &state, bool listed)
{
    // order's two parameters are drawn unless the call is order(&p, &q):
    // a null argument is then drawn as the null it is.
    const bool pandq = listed && c.first == Given::p && c.second == Given::q;
    // These letters must match the P and Q written after the @ of p and q below, which are also
    // the addresses after() gives those two boxes.
    const auto holds = [](Given given) { return given == Given::p ? "P" : given == Given::q ? "Q" : "null"; };
    const std::string given =
        pandq ? std::string() : std::string("first:") + holds(c.first) + " second:" + holds(c.second) + " ";
    const char *const at = pandq ? "" : "@P";
    return given + "p" + at + ":" + letter(state.p) + " q" + (pandq ? "" : "@Q") + ":" + letter(state.q) +
           " x@A:" + std::to_string(state.x) + " y@B:" + std::to_string(state.y);
}

// The ints are tested before the pointers, so a call that changed both counts as a change of the
// ints. From {x, y, 2, 1}, ending at {x, y, 1, 2} is intstraded, {y, x, 2, 1} is traded and {y, y,
// 2, 1} is same.
Moved moved(const State &before, const State &seen)
{
    const bool kept = seen.p == before.p && seen.q == before.q;
    if (seen.x != before.x || seen.y != before.y) {
        // An exact exchange of values counts as traded ints only if p and q kept their addresses;
        // otherwise it is intschanged. With equal ints an exchange leaves no trace, and the call
        // counts as stayed.
        return kept && seen.x == before.y && seen.y == before.x ? Moved::intstraded : Moved::intschanged;
    }
    if (kept) {
        return Moved::stayed;
    }
    // This tells a trade from no change only because p and q start at different ints; had they
    // started at one, `kept` would already have answered.
    if (seen.p == before.q && seen.q == before.p) {
        return Moved::traded;
    }
    // Both at one of the ints: neither null, nor at another address.
    return seen.p == seen.q && (seen.p == To::x || seen.p == To::y) ? Moved::same : Moved::elsewhere;
}

// Any p that is not at x is read as y, so the state must have p at one of the two ints. The judges
// pass only the named states, never what a call left.
int pvalue(const State &state)
{
    return state.p == To::x ? state.x : state.y;
}

int qvalue(const State &state)
{
    return state.q == To::x ? state.x : state.y;
}

// Strictly larger: {y, x, 1, 2} gives 2 > 1, a trade, while the equal ints 2 and 2 give none.
bool trades(const State &state)
{
    return pvalue(state) > qvalue(state);
}

// judge() sends only outcomes other than stayed and traded, so the default case stands for
// elsewhere.
Verdict misplaced(Moved moved)
{
    switch (moved) {
    case Moved::intstraded:
        return check::notdone("after order(&p, &q), p and q kept their addresses and the ints traded values",
                              "that traded the ints' values, two steps through first and second; what must "
                              "move is p and q, one step through them, and the ints keep their values "
                              "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                              "trade *first and *second, the pointers, not **first and **second, the ints");
    case Moved::intschanged:
        return check::notdone(
            "after order(&p, &q), the ints have changed their values",
            "order moves p and q, one step through first and second; the ints, two steps through them, keep "
            "their values (lessons/3-copy-or-address.md, \"The pointer's address\")",
            "store into *first and *second only, never into **first or **second");
    // For example, *first = *second; *second = *first; ends here: the second store reads back what
    // the first wrote, and {x, y, 2, 1} becomes {y, y, 2, 1}.
    case Moved::same:
        return check::notdone(
            "after order(&p, &q), p and q point to the same int",
            "p and q end up holding one address, so the other of the two they held is in neither: a trade "
            "keeps one of the two addresses somewhere while the other moves, and stores the one kept into "
            "the other, as in the swap of exercise 1",
            "int *const held = *first; then *first = *second; *second = held;");
    default:
        return check::notdone("after order(&p, &q), p and q no longer hold the two ints' addresses, one each",
                              "order only trades the two addresses that p and q hold, through first and "
                              "second, or leaves them: no other address is to be stored "
                              "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                              "int *const held = *first; then *first = *second; *second = held;");
    }
}

// With `trade` true it looks for a trade that was not made, with false for one made needlessly.
// The call of equal ints is passed over, and compared() deals with it last.
std::size_t wrong(const Outcomes &outcomes, bool trade)
{
    for (std::size_t i = 0; i < named.size(); ++i) {
        const State &state = named.at(i);
        // If only call 0 was traded, wrong(outcomes, true) gives 3, the other call in which p's
        // int is the larger.
        if (state.x != state.y && trades(state) == trade && (outcomes.at(i) == Moved::traded) != trade) {
            return i;
        }
    }
    return named.size();
}

// The tests go from whole patterns over the five calls to single wrong calls, and their order
// matters: an order that never trades would also satisfy the later search for a missing trade, and
// get its less exact explanation.
Judged compared(const Outcomes &outcomes)
{
    // Shown by the call in which p held B and the smaller int, and moved.
    if (fits(
            outcomes, [](const State &state) { return state.p == To::y; }, false)) {
        // The pattern is stayed, stayed, traded, traded, stayed. Call 2 is {y, x, 2, 1}: p's
        // address is the higher but its int, 1, the smaller, so the trade there shows that
        // addresses were compared.
        return {check::notdone("order(&p, &q) traded p and q whenever p held B, the higher of the two "
                               "addresses, and never when p held A, whichever int was the larger",
                               "that compares where the ints are, not what they hold: first and second hold "
                               "the addresses of p and q, p and q hold the ints' addresses, and the ints are "
                               "one step further (lessons/3-copy-or-address.md, \"The pointer's address\")",
                               "compare **first with **second, the ints, not *first with *second"),
                2};
    }
    // A rule that is false everywhere matches five calls left alone, as when order trades only its
    // own parameters first and second. Call 0, with p's int 2 against 1, shows the missing trade.
    if (fits(
            outcomes, [](const State &) { return false; }, false)) {
        return {
            check::notdone(
                "after order(&p, &q), p and q hold the addresses they held before, though "
                "p's int was the larger",
                "first and second are order's own copies of the addresses of p and q: *first is p "
                "itself, and **first is p's int (lessons/3-copy-or-address.md, \"The pointer's address\")",
                "when **first, p's int, is the larger, trade *first and *second, p and q "
                "themselves"),
            0};
    }
    // The call of equal ints is left out, so that both < and <= in place of > are recognised.
    if (fits(
            outcomes, [](const State &state) { return pvalue(state) < qvalue(state); }, true)) {
        return {check::notdone("order(&p, &q) traded p and q whenever p's int was the smaller, and never "
                               "when it was the larger",
                               "p must end up pointing to the smaller int, and order decides the wrong way "
                               "round: it traded p and q where it should leave them, and left them where it "
                               "should trade (lessons/3-copy-or-address.md, \"The pointer's address\")",
                               "trade when **first is greater than **second"),
                0};
    }
    // Some call was traded by now, so this is a trade missed in one arrangement and not in all.
    if (const std::size_t i = wrong(outcomes, true); i < named.size()) {
        return {check::notdone("after order(&p, &q), p and q hold the addresses they held before, though "
                               "p's int was the larger",
                               "order must trade p and q whenever p's int is the larger, wherever the two "
                               "ints are: compare the ints, two steps through first and second "
                               "(lessons/3-copy-or-address.md, \"The pointer's address\")",
                               "trade *first and *second whenever **first is greater than **second"),
                i};
    }
    // Both needed trades were made, so i is 1 or 2 here. An order that trades every time arrives
    // with 1.
    if (const std::size_t i = wrong(outcomes, false); i < named.size()) {
        return {check::notdone("after order(&p, &q), p and q traded addresses, though p's int was already "
                               "the smaller",
                               "order trades p and q only when p's int is the larger, and leaves them "
                               "whenever it is the smaller: what decides a trade is whether p's int, two "
                               "steps through first, is larger than q's (lessons/3-copy-or-address.md, "
                               "\"The pointer's address\")",
                               "trade *first and *second only if **first is greater than **second"),
                i};
    }
    // By elimination only the call of equal ints can be wrong, as when >= decides the trade. The
    // index relies on that call being the last in `named`.
    return {
        check::notdone(
            "after order(&p, &q), with the two ints equal, p and q traded addresses",
            "with equal ints p's int is not the larger, and nothing is to change: order trades p and q only "
            "when p's int is strictly the larger (lessons/3-copy-or-address.md, \"The pointer's address\")",
            "trade only when **first is greater than **second, and leave p and q as they are when the two "
            "are equal"),
        named.size() - 1};
}

Judged judge(const Outcomes &outcomes)
{
    // Must come before the patterns: fits() and wrong() take whatever is not traded as left alone,
    // and would explain a changed int as a missing trade.
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes.at(i) != Moved::stayed && outcomes.at(i) != Moved::traded) {
            return {misplaced(outcomes.at(i)), i};
        }
    }
    // Done here does not pass the attempt; it tells namedcalls(), which has already seen a
    // difference, to describe it in plain words instead.
    if (fits(outcomes, trades, false)) {
        return {check::done(), 0};
    }
    return compared(outcomes);
}

// Expects that something did change: if neither the ints nor p differ, the text names q without
// looking.
Verdict untouched(const std::string &call, const State &before, const State &seen)
{
    const bool ints = seen.x != before.x || seen.y != before.y;
    return check::notdone(
        "after " + call + ", " +
            (ints ? std::string("the ints have changed their values")
                  : std::string(seen.p != before.p ? "p" : "q") + " no longer holds the address it held"),
        "with a null argument there are not two pointers to order: order does nothing at all, and leaves p, "
        "q and the ints as they are (lessons/3-copy-or-address.md, \"The pointer's address\")",
        "return at once when first or second is nullptr, before changing anything");
}

std::string difference(const Case &c, const State &seen, const State &done)
{
    const auto holds = [](const State &state) {
        return std::string("p ") + letter(state.p) + " and q " + letter(state.q);
    };
    const auto values = [](const State &state) {
        return "x " + std::to_string(state.x) + " and y " + std::to_string(state.y);
    };
    // Pointers come first: if p or q differs from the solution, only they are reported, even where
    // the ints differ too.
    const bool moved = seen.p != done.p || seen.q != done.q;
    return "after " + name(c, false) + ", " + (moved ? holds(seen) : values(seen)) + " hold, where done " +
           (moved ? holds(done) : values(done)) + " would";
}

check::Hints nullcrash()
{
    return {"an int ** may be null, the address of no pointer: look at each before going through it "
            "(lessons/3-copy-or-address.md, \"The pointer's address\")",
            "return at once when first or second is nullptr: look at them themselves, before *first, "
            "*second or the ints"};
}

// Three pictures, split by bars: before, as seen, as done. The drawing announced ahead of a call
// has the first alone, since the rest is not known yet.
std::string drawing(const Case &c, const State &seen, const State &done, bool listed)
{
    return "boxes|" + boxes(c, c.before, listed) + "|" + boxes(c, seen, listed) + "|" +
           boxes(c, done, listed);
}

// The solution goes through the same after() as the learner's order, so the two states are built
// and read alike.
State solved(const Case &c)
{
    return after(solution::order, c);
}

// The named calls of order(&p, &q), all run before any is judged: the
// judges tell a mistake by what it did in each of them.
Verdict namedcalls(Attempt attempt, Announce calling)
{
    check::Call call;
    call.name = "order(&p, &q)";
    std::array<State, 5> seens{};
    std::array<State, 5> dones{};
    std::array<std::size_t, 5> numbers{}; // of each call, for a replay
    Outcomes outcomes{};
    // The number of calls stands for none wrong yet.
    std::size_t first = named.size();
    for (std::size_t i = 0; i < named.size(); ++i) {
        const Case c{Given::p, Given::q, named.at(i)};
        // The solution runs before the call is announced, so nothing of it comes between the
        // announcement and the learner's call.
        dones.at(i) = solved(c);
        call.drawing = "boxes|" + boxes(c, c.before, true);
        calling(call);
        // Kept for each call, because the one to show is chosen only after all five have run.
        numbers.at(i) = replay::current();
        seens.at(i) = attempt(c);
        outcomes.at(i) = moved(c.before, seens.at(i));
        if (seens.at(i) != dones.at(i) && first == named.size()) {
            first = i;
        }
    }
    if (first == named.size()) {
        return check::done();
    }
    Judged judged = judge(outcomes);
    // The states differ but no judge found a reason, so the first call that differed is described
    // as it is.
    if (judged.verdict.done) {
        judged = {check::differs(difference(Case{Given::p, Given::q, named.at(first)}, seens.at(first),
                                            dones.at(first))),
                  first};
    }
    // The call shown need not be the first wrong one: an order that compares addresses already
    // fails at call 0, but is shown by call 2.
    const std::size_t i = judged.shown;
    replay::choose(numbers.at(i));
    judged.verdict.drawing = drawing(Case{Given::p, Given::q, named.at(i)}, seens.at(i), dones.at(i), true);
    return judged.verdict;
}

// The named calls with a null argument, in which the solution leaves
// everything as it was.
Verdict nullcalls(Attempt attempt, Announce calling)
{
    check::Call call;
    call.crash = nullcrash();
    // Stops at the first call that differs, so the second null argument is tried only if the first
    // left everything alone.
    for (const Case &c : nulls) {
        const State done = solved(c);
        call.name = name(c, true);
        call.drawing = "boxes|" + boxes(c, c.before, true);
        calling(call);
        if (const State seen = attempt(c); seen != done) {
            Verdict verdict = untouched(call.name, c.before, seen);
            verdict.drawing = drawing(c, seen, done, true);
            return verdict;
        }
    }
    return check::done();
}

// Any other call, on which the checker says what it saw.
Verdict othercalls(Attempt attempt, Announce calling)
{
    check::Call call;
    for (const Case &c : others()) {
        const State done = solved(c);
        call.name = name(c, false);
        // `call` is reused, so the hints are set afresh each time; otherwise those for a null
        // argument would linger on later calls that have none.
        call.crash = c.first == Given::null || c.second == Given::null ? nullcrash() : check::Hints{};
        call.drawing = "boxes|" + boxes(c, c.before, false);
        calling(call);
        if (const State seen = attempt(c); seen != done) {
            Verdict verdict = check::differs(difference(c, seen, done));
            verdict.drawing = drawing(c, seen, done, false);
            return verdict;
        }
    }
    return check::done();
}

// Each stage runs only if the one before it passed, so the judges with the most exact explanations
// speak first and the plain description of a difference comes last.
Verdict checked(Announce calling, Attempt attempt)
{
    if (Verdict verdict = namedcalls(attempt, calling); !verdict.done) {
        return verdict;
    }
    if (Verdict verdict = nullcalls(attempt, calling); !verdict.done) {
        return verdict;
    }
    return othercalls(attempt, calling);
}

} // namespace check::pointertopointer
