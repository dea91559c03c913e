// Exercise 4, attempted with best's type changed, and the candidate's left as it was.
void keepmax(const int *&best, int *&candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
