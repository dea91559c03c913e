// Exercise 3, attempted by making the new int without the value.
void replace(int *&ptr, int /*value*/)
{
    int *const fresh = new int{};
    delete ptr;
    ptr = fresh;
}
