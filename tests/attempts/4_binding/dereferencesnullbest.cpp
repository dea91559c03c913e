// Exercise 4, attempted with a body that reads best's int before it looks whether best is null.
void keepmax(const int *&best, const int *candidate)
{
    if (candidate != nullptr && (*candidate > *best || best == nullptr)) {
        best = candidate;
    }
}
