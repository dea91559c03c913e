// Exercise 2, attempted with a plain int * where the pointer's address belongs.
void pointat(int *where, int *target)
{
    where = target;
    static_cast<void>(where);
}
