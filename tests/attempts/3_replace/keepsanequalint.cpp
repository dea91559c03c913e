// Exercise 3, attempted by keeping the old int when it holds value already.
void replace(int *&ptr, int value)
{
    if (*ptr == value) {
        return;
    }
    int *const fresh = new int(value);
    delete ptr;
    ptr = fresh;
}
