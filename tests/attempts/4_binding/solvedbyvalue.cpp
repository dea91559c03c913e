// Exercise 4, solved with a pointer to const taken by value.
int peek(const int *ptr)
{
    return ptr != nullptr ? *ptr : 0;
}
