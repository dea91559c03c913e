// Exercise 3, solved the other way round: the old int is freed first, so the
// new one may well be made at the same address.
void replace(int *&ptr, int value)
{
    delete ptr;
    ptr = new int(value);
}
