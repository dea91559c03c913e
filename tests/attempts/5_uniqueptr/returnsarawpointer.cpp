// Exercise 5, attempted by returning a raw pointer.
int *makeint(int value)
{
    return new int(value);
}
