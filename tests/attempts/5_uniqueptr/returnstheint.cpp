// Exercise 5, attempted by returning the int itself.
int makeint(int value)
{
    return value;
}
