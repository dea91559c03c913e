// Takes first by reference and second by copy, as onereference.cpp does,
// but stores into neither: neither p nor q moves.
void swappointers(int *&first, int *second)
{
    static_cast<void>(first);
    static_cast<void>(second);
}
