// Exercise 4, attempted with the right parameter and a body that forgets nullptr.
int peek(const int *const &ptr)
{
    return *ptr;
}
