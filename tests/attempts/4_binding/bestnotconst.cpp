// Exercise 4, attempted with best a reference to a pointer to int, not to const int.
void keepmax(int *&best, int *candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
