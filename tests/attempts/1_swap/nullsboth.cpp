// Stores null into both pointers: p and q end equal, but at no int.
void swappointers(int *&first, int *&second)
{
    first = nullptr;
    second = nullptr;
}
