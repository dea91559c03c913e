// Exercise 1, attempted by keeping the first pointer's address, then storing
// into second the first pointer as it is after its move, not the address
// kept: the kept address is never stored.
void swappointers(int *&first, int *&second)
{
    int *const held = first;
    first = second;
    second = first;
    static_cast<void>(held); // what was meant to go into second
}
