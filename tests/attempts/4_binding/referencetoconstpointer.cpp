// Exercise 4, attempted with a reference to a const pointer to int.
int peek(int *const &ptr)
{
    return ptr != nullptr ? *ptr : 0;
}
