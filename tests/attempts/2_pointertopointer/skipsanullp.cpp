// Exercise 2, attempted with a check of the pointer as well as of its address.
void pointat(int **where, int *target)
{
    if (where != nullptr && *where != nullptr) {
        *where = target;
    }
}
