// Exercise 4, attempted by copying the larger int into best's, through a
// const_cast, instead of moving best.
void keepmax(const int *&best, const int *candidate)
{
    if (candidate != nullptr && best != nullptr && *candidate > *best) {
        const_cast<int &>(*best) = *candidate; // NOLINT(cppcoreguidelines-pro-type-const-cast)
    } else if (candidate != nullptr && best == nullptr) {
        best = candidate;
    }
}
