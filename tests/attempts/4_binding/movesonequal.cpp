// Exercise 4, attempted with a body that moves best to a candidate whose int
// is only equal to best's.
void keepmax(const int *&best, const int *candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate >= *best)) {
        best = candidate;
    }
}
