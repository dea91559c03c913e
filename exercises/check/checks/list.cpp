// What the list checks share, compiled once, apart from every exercise
// (list.hpp): making a list, the walk that reads what a call left of it and
// the trial of a call, each through a list::Type rather than a Node type of
// its own, and the names, drawings and words for what a call left.
#include "checks/list.hpp"

namespace list {

// Builds from the last value to the first, so that each node is made with its next already known:
// for 1, 3, 5 the 5 comes first and the 1 last, and head ends at the 1. Each node is still stored
// under its place in the list, not the order it was made in.
Made make(const Type &type, const std::array<int, most> &values, std::size_t count)
{
    Made built;
    built.values = values;
    built.count = count;
    // i is unsigned, so it is tested before it is lowered: the body runs with count - 1 down to 0,
    // and not at all for a count of 0.
    for (std::size_t i = count; i-- > 0;) {
        built.head = type.make(values.at(i), built.head);
        built.nodes.at(i) = built.head;
        // An address can be given out again once its block is freed. The serial kept here lets
        // classify() and trial() tell the first block from a later one at the same address.
        built.serials.at(i) = heap::serial(built.head);
    }
    // The check's nodes, as the drawings name them, should the call be replayed.
    static constexpr std::array<const char *, most> letters = {"A", "B", "C", "D", "E", "F"};
    for (std::size_t i = 0; i < count; ++i) {
        replay::name(built.nodes.at(i), letters.at(i));
    }
    return built;
}

// Returns End::null for a node the walk may read and go on from, and otherwise why it must stop.
// For a node it accepts, index is the place in the made list, or made for a node that the call
// made. It never reads through the pointer itself, only compares it and asks the heap about it.
End classify(const Type &type, const void *node, const Made &list, heap::Serial since, std::size_t &index)
{
    index = 0;
    while (index < list.count && list.nodes.at(index) != node) {
        ++index;
    }
    if (index < list.count) {
        // The address matches one of the check's nodes, but a changed serial means that node was
        // freed, even if a new block now lies there.
        return heap::serial(node) == list.serials.at(index) ? End::null : End::freed;
    }
    if (heap::frompattern(node)) {
        return End::pattern;
    }
    index = made;
    const heap::Record block = heap::record(node);
    // A node of the call's own must pass every one of these: a live block from a single new, not
    // marked as mine, of a node's size, and with a serial above since, which leaves out whatever
    // existed before the call.
    if (block.live && block.single && !block.mine && block.size == type.size && block.serial > since) {
        return End::null;
    }
    // A serial of 0 or a block still live means the address is no freed block, only something that
    // is not a node.
    return block.serial != 0 && !block.live ? End::freed : End::other;
}

// Follows the list from head, reading a node only after classify() has accepted it. The nodes,
// values and order it gathers run in step, with reached as their length, and hold only accepted
// nodes, each once.
Walk walk(const Type &type, const void *head, const Made &list, heap::Serial since)
{
    const heap::Own own;
    Walk walk;
    for (const void *node = head; node != nullptr; node = type.next(node)) {
        // Set before the node is judged, so that a walk cut short leaves the address it could not
        // go past.
        walk.stop = node;
        std::size_t index = 0;
        walk.end = classify(type, node, list, since, index);
        if (walk.end != End::null) {
            return walk;
        }
        // This is what ends the walk on a circular list. If the third node leads back to the
        // second, the second is found at position 1, which becomes backto.
        const auto again = std::find(walk.nodes.begin(), walk.nodes.end(), node);
        if (again != walk.nodes.end()) {
            walk.end = End::again;
            walk.backto = static_cast<std::size_t>(again - walk.nodes.begin());
            return walk;
        }
        const int value = type.value(node);
        if (index != made) {
            // Counts each new node but keeps the address and value of the first alone.
            walk.moved = walk.moved || value != list.values.at(index);
        } else if (walk.made++ == 0) {
            walk.madenode = node;
            walk.madevalue = value;
        }
        walk.nodes.push_back(node);
        walk.values.push_back(value);
        walk.order.push_back(index);
        ++walk.reached;
    }
    walk.stop = nullptr;
    return walk;
}

// Makes the list, calls the function on it, then turns what is left into an Outcome that names
// nodes by number instead of address, so that two trials can be compared.
Result trial(const Type &type, const std::array<int, most> &values, std::size_t count,
             void (*function)(void *&head, const void *context), const void *context)
{
    Result result;
    result.made = make(type, values, count);
    // The call gets this copy to change; result.made.head keeps the first value, which headkept is
    // compared with.
    void *head = result.made.head;
    // Taken after the list is made and before the call, so that the check's nodes fall at or below
    // it and the call's blocks above it.
    const heap::Serial since = nextblock();
    result.before = heap::live();
    function(head, context);
    // Read at once after the call, before the walk and the outcome below allocate anything of
    // their own.
    result.after = heap::live();
    const heap::Own own;
    result.headkept = head == result.made.head;
    result.walk = walk(type, head, result.made, since);
    const heap::Since fresh = heap::since(since, type.size);
    Outcome &outcome = result.outcome;
    outcome.count = count;
    outcome.values = values;
    // Numbers a new node by its position among the live new blocks, counting up from made, so it
    // cannot be mistaken for one of the check's nodes, whose numbers are below that.
    const auto rank = [&fresh](const void *node) {
        return made + static_cast<std::size_t>(std::find(fresh.live.begin(), fresh.live.end(), node) -
                                               fresh.live.begin());
    };
    const Walk &seen = result.walk;
    for (std::size_t i = 0; i < seen.reached; ++i) {
        outcome.list.push_back(
            {seen.order.at(i) == made ? rank(seen.nodes.at(i)) : seen.order.at(i), seen.values.at(i)});
    }
    outcome.end = seen.end;
    // Turns a position in the walk into a node's number. It is 0 for lists with no circle, so that
    // comparing backto finds no difference between them.
    outcome.backto = seen.end == End::again ? outcome.list.at(seen.backto).which : 0;
    for (std::size_t i = 0; i < count; ++i) {
        outcome.freed.at(i) = heap::serial(result.made.nodes.at(i)) != result.made.serials.at(i);
    }
    // New nodes still allocated that the walk did not meet: made, but lost from the list.
    for (const void *const node : fresh.live) {
        if (std::find(seen.nodes.begin(), seen.nodes.end(), node) == seen.nodes.end()) {
            outcome.left.push_back({rank(node), type.value(node)});
        }
    }
    outcome.made = fresh.made;
    // What was live before, plus what was made, less what is live now. With 10 before, 1 made and
    // 10 after, 1 was freed.
    outcome.freedcount = result.before + fresh.made - result.after;
    return result;
}

// Gives the latest serial handed out so far; classify() counts as new only blocks with a greater
// one.
heap::Serial nextblock()
{
    return heap::latest();
}

std::string values(const Walk &walk)
{
    std::string text;
    for (std::size_t i = 0; i < walk.reached; ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(walk.values.at(i));
    }
    return walk.reached == 0 ? "empty" : text;
}

std::string named(const std::array<int, most> &values, std::size_t count)
{
    std::string text = count == 0 ? "an empty list" : "the list ";
    for (std::size_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(values.at(i));
    }
    return text;
}

// The check's nodes are A, B, C and on by place, and new ones N, O and on. The second node holding
// 3 is "B3", and the first new node holding 4 is "N4".
std::string name(const Node &node, bool value)
{
    const char letter = static_cast<char>(node.which < made ? 'A' + node.which : 'N' + (node.which - made));
    return std::string(1, letter) + (value ? std::to_string(node.value) : "");
}

std::string before(const std::array<int, most> &values, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += name({i, values.at(i)}) + " ";
    }
    return text + ".";
}

// The last mark tells how the list ends: "A1 B3 N4 C5 ." ends at a null, and "A1 B3 *A" runs back
// to A.
std::string describe(const Outcome &outcome)
{
    std::string text;
    for (const Node &node : outcome.list) {
        text += name(node) + " ";
    }
    switch (outcome.end) {
    case End::null: return text + ".";
    case End::again: return text + "*" + name({outcome.backto, 0}, false);
    case End::freed: return text + "!";
    case End::pattern: return text + "~";
    case End::other: break;
    }
    return text + "?";
}

std::string unreached(const Outcome &outcome, bool live)
{
    std::string text;
    for (std::size_t i = 0; i < outcome.count; ++i) {
        const bool reached = std::any_of(outcome.list.begin(), outcome.list.end(),
                                         [i](const Node &node) { return node.which == i; });
        // With live set this picks nodes not freed, and otherwise those freed, in both cases only
        // nodes the list no longer leads to.
        if (!reached && outcome.freed.at(i) != live) {
            text += name({i, outcome.values.at(i)}) + " ";
        }
    }
    // New nodes in outcome.left are all live, so an empty vector takes their place when the freed
    // ones are asked for.
    for (const Node &node : live ? outcome.left : std::vector<Node>{}) {
        text += name(node) + " ";
    }
    return text;
}

// Five parts between bars: the list before, as the call left it, as done leaves it, then the live
// and the freed nodes it no longer reaches. With 4 put into 1, 3, 5 and the tail lost: "A1 B3 C5
// .|A1 B3 N4 .|A1 B3 N4 C5 .|C5 |".
std::string drawing(const Outcome &seen, const Outcome &done)
{
    return before(seen.values, seen.count) + "|" + describe(seen) + "|" + describe(done) + "|" +
           unreached(seen, true) + "|" + unreached(seen, false);
}

std::string inwords(const Node &node, bool holding)
{
    return name(node, false) + (holding ? " holding " + std::to_string(node.value) : "");
}

std::string listed(const Outcome &outcome, bool holding)
{
    std::string text;
    for (const Node &node : outcome.list) {
        text += (text.empty() ? "" : ", ") + inwords(node, holding);
    }
    const std::string then = text.empty() ? "" : text + ", then ";
    switch (outcome.end) {
    case End::null: return text.empty() ? "empty" : text;
    case End::again: {
        // Always finds a node, since trial() takes backto from an entry of this same list.
        const auto back = std::find_if(outcome.list.begin(), outcome.list.end(),
                                       [&outcome](const Node &node) { return node.which == outcome.backto; });
        return then + "back to " + name(*back, false);
    }
    case End::freed: return then + "a node that has been freed";
    case End::pattern: return then + "what a freed node holds";
    case End::other: break;
    }
    return then + "a block that is no node";
}

std::string nodes(const std::vector<Node> &all, bool holding)
{
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Gives "A", "A and B" or "A, B and C".
        text += (i == 0 ? "" : i + 1 == all.size() ? " and " : ", ") + inwords(all.at(i), holding);
    }
    return all.empty() ? "none" : text;
}

std::vector<Node> freed(const Outcome &outcome)
{
    std::vector<Node> all;
    for (std::size_t i = 0; i < outcome.count; ++i) {
        if (outcome.freed.at(i)) {
            all.push_back({i, outcome.values.at(i)});
        }
    }
    return all;
}

// Names the first difference in a fixed order: the list, the nodes freed, the nodes lost, then the
// counts of blocks. It expects two outcomes that differ, as the last sentence is given without a
// test.
std::string difference(std::string_view call, const Outcome &seen, const Outcome &done)
{
    std::string text = "after " + std::string(call) + ", ";
    if (seen.list != done.list || seen.end != done.end || seen.backto != done.backto) {
        // If both lists read the same by letters alone, the difference lies in the values, so only
        // then are these added.
        const bool holding = listed(seen, false) == listed(done, false);
        return text + "the list is " + listed(seen, holding) + ", where done it would be " +
               listed(done, holding);
    }
    // The nodes freed are the check's, each holding what it was made with,
    // in what the call left and in what done leaves alike.
    if (seen.freed != done.freed) {
        return text + "the list is " + listed(seen, false) +
               ", as done would leave it, but the nodes freed are " + nodes(freed(seen), false) +
               ", where done they would be " + nodes(freed(done), false);
    }
    if (seen.left != done.left) {
        const bool holding = nodes(seen.left, false) == nodes(done.left, false);
        return text + "the nodes made and left with nothing leading to them are " +
               nodes(seen.left, holding) + ", where done they would be " + nodes(done.left, holding);
    }
    return text + std::to_string(seen.made) + " blocks were made and " + std::to_string(seen.freedcount) +
           " freed, where done " + std::to_string(done.made) + " would be made and " +
           std::to_string(done.freedcount) + " freed";
}

// Turns "insertsorted(head, 4)" into "insertsorted(&head, 4)". Each opening parenthesis gets the
// sign, so the text passed in should have just the one of the call.
std::string named(std::string_view call, bool byaddress)
{
    std::string text;
    for (const char letter : call) {
        text += letter;
        if (byaddress && letter == '(') {
            text += '&';
        }
    }
    return text;
}

std::string saw(std::string_view call, std::string_view what, std::string_view more, std::string_view last)
{
    return "after " + std::string(call) + ", " + std::string(what) + std::string(more) + std::string(last);
}

// Lets an Attempt and its value go through the other trial(), whose plain function pointer can
// carry no captures: both travel behind context instead.
Result trial(const Attempt &function, int value, const std::array<int, most> &values, std::size_t count)
{
    // The call, with what it is given, through trial()'s plain function.
    const auto called = [](void *&head, const void *context) {
        // The type named in this cast must stay that of context below, as a void pointer lets the
        // compiler check nothing.
        const auto &[tried, with] = *static_cast<const std::pair<const Attempt *, int> *>(context);
        tried->call(head, with);
    };
    const std::pair<const Attempt *, int> context{&function, value};
    return trial(function.type, values, count, called, &context);
}

} // namespace list
