// Exercise 3, attempted by making two new ints and keeping one.
void replace(int *&ptr, int value)
{
    int *const spare = new int(value);
    delete ptr;
    ptr = new int(*spare);
}
