// Exercise 2, attempted without looking at where before storing through it.
void pointat(int **where, int *target)
{
    *where = target;
}
