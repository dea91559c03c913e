// Exercise 3, attempted with a reference to a const pointer, which names p
// but may not store into it: only the old int's value can change.
void replace(int *const &ptr, int value)
{
    *ptr = value;
}
