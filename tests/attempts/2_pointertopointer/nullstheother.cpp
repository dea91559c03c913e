// Exercise 2, attempted by making the one pointer given null when the other
// argument is null.
void order(int **first, int **second)
{
    if (first == nullptr || second == nullptr) {
        if (first != nullptr) {
            *first = nullptr;
        }
        if (second != nullptr) {
            *second = nullptr;
        }
        return;
    }
    if (**first > **second) {
        int *const held = *first;
        *first = *second;
        *second = held;
    }
}
