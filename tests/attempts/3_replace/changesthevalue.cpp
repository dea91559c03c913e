// Exercise 3, attempted by changing the old int's value instead of making a new int.
void replace(int *&ptr, int value)
{
    *ptr = value;
}
