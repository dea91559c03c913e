// Exercise 4, attempted with -1 for a null pointer.
int peek(const int *const &ptr)
{
    return ptr != nullptr ? *ptr : -1;
}
