// Exercise 7, attempted by taking the value alone.
#include "../node.hpp"

void removeall(int /*value*/) {}
