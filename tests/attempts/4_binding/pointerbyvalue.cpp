// Exercise 4, attempted with the pointer taken by value, its int not const.
int peek(int *ptr)
{
    return ptr != nullptr ? *ptr : 0;
}
