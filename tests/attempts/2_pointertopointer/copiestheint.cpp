// Exercise 2, attempted by copying the int instead of the address.
void pointat(int **where, int *target)
{
    if (where != nullptr) {
        **where = *target;
    }
}
