// Exercise 4, attempted with a body that reads the candidate's int without looking whether it is null.
void keepmax(const int *&best, const int *candidate)
{
    if (best == nullptr || *candidate > *best) {
        best = candidate;
    }
}
