// Exercise 1, attempted by swapping the pointers themselves twice, which puts
// each back where it was.
void swappointers(int *&first, int *&second)
{
    for (int round = 0; round < 2; ++round) {
        int *const held = first;
        first = second;
        second = held;
    }
}
