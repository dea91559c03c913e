// Exercise 4, attempted with the candidate an rvalue reference, which takes
// values made on the spot and no variable.
void keepmax(const int *&best, const int *&&candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
