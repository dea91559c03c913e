// Exercise 4, solved with a reference to a const pointer to const int for the candidate.
void keepmax(const int *&best, const int *const &candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
