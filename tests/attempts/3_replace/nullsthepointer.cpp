// Exercise 3, attempted by freeing the old int and making no new one.
void replace(int *&ptr, int /*value*/)
{
    delete ptr;
    ptr = nullptr;
}
