// Exercise 3, attempted with a static int for the new one.
void replace(int *&ptr, int value)
{
    static int fresh = 0;
    fresh = value;
    delete ptr;
    ptr = &fresh;
}
