// Exercise 3, attempted with the array form of delete for an int made by new.
void replace(int *&ptr, int value)
{
    int *const fresh = new int(value);
    delete[] ptr;
    ptr = fresh;
}
