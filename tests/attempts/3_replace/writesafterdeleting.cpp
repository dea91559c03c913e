// Exercise 3, attempted by clearing the old int after deleting it.
void replace(int *&ptr, int value)
{
    int *const old = ptr;
    ptr = new int(value);
    delete old;
    *old = 0;
}
