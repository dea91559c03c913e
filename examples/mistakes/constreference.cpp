// `int *const &` is a reference to a pointer that may not be assigned through
// it.  Being const, it also binds to values such as `&x` and nullptr, which
// `int *&` rejects; the price is that the function cannot reseat anything.
// The mistake is to take it for a reseating parameter.
//   g++ -std=c++17 -fsyntax-only examples/mistakes/constreference.cpp            compiles
//   g++ -std=c++17 -fsyntax-only -DMISTAKE examples/mistakes/constreference.cpp  is rejected

int look(int *const &newptr, int *other)
{
#ifdef MISTAKE
    newptr = other; // assigning through a reference to a const pointer: an error
    return 0;
#else
    return newptr == other ? 1 : 0; // reading is all it may do
#endif
}

int main()
{
    int x = 0;
    int *newptr = &x;
    return look(newptr, &x) + look(&x, &x) + look(nullptr, &x); // a variable, a value, nullptr
}
