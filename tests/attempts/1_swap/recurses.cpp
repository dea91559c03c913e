// Exercise 1, attempted by a recursion that never ends.
void swappointers(int *&first, int *&second)
{
    int *const held = first;
    if (first != nullptr) {
        swappointers(second, first);
    }
    second = held;
}
