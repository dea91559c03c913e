// Exercise 3, attempted with a scratch array of 2^28 ints, 1 GiB, where one
// int would do.
void replace(int *&ptr, int value)
{
    int *const scratch = new int[1U << 28U];
    scratch[0] = value;
    int *const fresh = new int(scratch[0]);
    delete[] scratch;
    delete ptr;
    ptr = fresh;
}
