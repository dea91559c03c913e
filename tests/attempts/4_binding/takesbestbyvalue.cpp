// Exercise 4, attempted with best taken by value, a copy of the caller's pointer.
void keepmax(const int *best, const int *candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
