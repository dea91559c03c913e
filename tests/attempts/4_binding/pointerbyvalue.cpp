// Exercise 4, attempted with the candidate taken by value, its int not const.
// The int * is the mistake, so the tidy check that asks for const is off here.
void keepmax(const int *&best, int *candidate) // NOLINT(readability-non-const-parameter)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
