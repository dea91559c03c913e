// Exercise 3, attempted with the pointer's address, as C would take it.
void replace(int **ptr, int value)
{
    int *const fresh = new int(value);
    delete *ptr;
    *ptr = fresh;
}
