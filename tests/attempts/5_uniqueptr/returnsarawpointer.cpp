// Exercise 5, attempted by returning a raw pointer.
int *adopt(int *&ptr)
{
    int *const owner = ptr;
    ptr = nullptr;
    return owner;
}
