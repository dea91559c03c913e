// Exercise 4, attempted by returning whether there is an int rather than the int.
int peek(const int *const &ptr)
{
    return ptr != nullptr ? 1 : 0;
}
