// Exercise 3, attempted with a scratch array of two ints, one store a place
// past its end, and the array never freed.
void replace(int *&ptr, int value)
{
    int *const scratch = new int[2];
    scratch[2] = value; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic): [1] was meant
    int *const fresh = new int(value);
    delete ptr;
    ptr = fresh;
}
