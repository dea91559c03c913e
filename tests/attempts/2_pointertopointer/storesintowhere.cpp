// Exercise 2, attempted by storing into the parameter itself.
void pointat(int **where, int *target)
{
    if (where != nullptr) {
        where = &target;
    }
}
