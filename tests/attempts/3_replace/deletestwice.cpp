// Exercise 3, attempted by deleting the old int twice.
void replace(int *&ptr, int value)
{
    delete ptr;
    int *const fresh = new int(value);
    delete ptr;
    ptr = fresh;
}
