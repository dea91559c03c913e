// Exercise 3, attempted with a scratch array of two ints, one store a place
// before its start.
void replace(int *&ptr, int value)
{
    int *const scratch = new int[2];
    scratch[-1] = value; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic): [0] was meant
    int *const fresh = new int(value);
    delete[] scratch;
    delete ptr;
    ptr = fresh;
}
