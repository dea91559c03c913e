// Drawings of what a check's call did, in the course's notation: boxes for
// pointers and nodes, an o and an arrow for the address a pointer holds.  A
// check describes the lists it saw in a line of text, which reaches the
// checker with its verdict; this lays that out.
//
// A list is described by its nodes from head, each as its letter and its
// value ("A1": the check's first node, holding 1; the call's nodes are N, O,
// and on), separated by blanks, then how it ends: "." at a null, "*A" back at
// node A (a circle), "!" at a node already freed, "~" at an address read from
// a freed node, "?" at a block that is no node.  A description holds, each
// after a "|", the list before the call, the list after it, the list that
// would be done, the nodes left with nothing leading to them, and those the
// call freed.  A description of one list alone is of the list a call was
// given, which did not return.
#pragma once

#include <string>
#include <string_view>

namespace drawing {

// The lines that draw `description`, each ending in a line feed, none wider
// than 80 columns; empty for an empty description.
std::string lists(std::string_view description);

// A description of boxes, for the exercises of pointers and ints, starts
// with "boxes|"; then, each after a "|", the boxes before the call, after
// it, and as done would leave them.  A box is "p:A", the pointer p holding
// address A ("null" for none), or "x@A:1", the int x, at address A, holding
// 1 (an int made with new has no name: "@A:1"), followed by "+new",
// "+freed" or "+lost" where the call made it, freed it, or left nothing
// pointing to it.  As with lists, a description of the boxes before the
// call alone is of a call that did not return.
std::string boxes(std::string_view description);

// Either kind of drawing, as `description` starts, with `between` (lines of
// their own) between the drawing before the call and the one after it, or
// after the drawing where there is none after it.
std::string draw(std::string_view description, std::string_view between = {});

} // namespace drawing
