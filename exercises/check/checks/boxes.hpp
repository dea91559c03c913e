// What the checks of exercises 1 and 2 share: where p and q point, among the
// two ints x and y that the check gives them, and what p, q, x and y hold,
// compared by which int each pointer leads to, not by address.
#pragma once

namespace check::boxes {

// Where a pointer points: to x, at address A, to y, at B, nowhere, or to
// something else.
enum class To : unsigned char { x, y, null, other };

// What p, q, x and y hold: before a call, or after it.
struct State {
    To p = To::x;
    To q = To::y;
    int x = 0;
    int y = 0;
    bool operator==(const State &other) const
    {
        return p == other.p && q == other.q && x == other.x && y == other.y;
    }
    bool operator!=(const State &other) const { return !(*this == other); }
};

// Where a pointer points, as a drawing names it (drawing.hpp).
inline const char *letter(To to)
{
    switch (to) {
    case To::x: return "A";
    case To::y: return "B";
    case To::null: return "null";
    case To::other: break;
    }
    return "?";
}

} // namespace check::boxes
