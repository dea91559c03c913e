// Exercise 4, attempted with a null best taken for an int holding 0: a
// candidate of zero or below then never moves it.
void keepmax(const int *&best, const int *candidate)
{
    const int largest = best == nullptr ? 0 : *best;
    if (candidate != nullptr && *candidate > largest) {
        best = candidate;
    }
}
