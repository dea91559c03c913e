// Exercise 4, attempted with the candidate a reference to a const pointer to int.
void keepmax(const int *&best, int *const &candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
