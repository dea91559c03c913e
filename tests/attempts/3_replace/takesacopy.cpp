// Exercise 3, attempted with the pointer taken by value.
void replace(int *ptr, int value)
{
    delete ptr;
    ptr = new int(value);
}
