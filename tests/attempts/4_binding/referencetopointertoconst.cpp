// Exercise 4, attempted with a reference to a pointer to const int.
int peek(const int *&ptr)
{
    return ptr != nullptr ? *ptr : 0;
}
