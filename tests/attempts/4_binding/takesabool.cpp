// Exercise 4, attempted by taking a bool, whether there is an int.
int peek(bool ptr)
{
    return ptr ? 5 : 0;
}
