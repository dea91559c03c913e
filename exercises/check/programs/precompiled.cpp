// Nothing of its own: the target this is compiled in holds the precompiled
// standard headers (standard.hpp) that every check program reuses.  It
// compiles no exercise, so it is built even when an exercise does not
// compile.
