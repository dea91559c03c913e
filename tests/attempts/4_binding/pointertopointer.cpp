// Exercise 4, attempted C's way, with the address of best, which the calls
// do not pass.
void keepmax(const int **best, const int *candidate)
{
    if (candidate != nullptr && (*best == nullptr || *candidate > **best)) {
        *best = candidate;
    }
}
