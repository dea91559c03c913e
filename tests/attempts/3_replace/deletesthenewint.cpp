// Exercise 3, attempted by deleting the pointer after moving it.
void replace(int *&ptr, int value)
{
    ptr = new int(value);
    delete ptr;
}
