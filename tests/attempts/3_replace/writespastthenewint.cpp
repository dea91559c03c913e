// Exercise 3, attempted by storing the value into the new int and into the
// int after it, which new did not make.
void replace(int *&ptr, int value)
{
    int *const fresh = new int(value);
    fresh[1] = value; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic): past its end
    delete ptr;
    ptr = fresh;
}
