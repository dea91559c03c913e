// Exercise 4, attempted with a body that keeps the smaller int.
void keepmax(const int *&best, const int *candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate < *best)) {
        best = candidate;
    }
}
