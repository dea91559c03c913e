// Exercise 4, attempted with the candidate a reference to a pointer to const int.
void keepmax(const int *&best, const int *&candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
