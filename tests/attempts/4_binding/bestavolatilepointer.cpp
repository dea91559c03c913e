// Exercise 4, attempted with best a reference to a volatile pointer to int:
// not an int *&, and still not a reference to a pointer to const int.
void keepmax(int *volatile &best, int *candidate)
{
    if (candidate != nullptr && (best == nullptr || *candidate > *best)) {
        best = candidate;
    }
}
