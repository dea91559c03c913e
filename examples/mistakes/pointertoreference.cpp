// `int &*` is not a type: a reference is not an object with an address of its
// own, so there is no pointer to a reference.  `int *&`, read right to left,
// is a reference to a pointer to int.
//   g++ -std=c++17 -fsyntax-only examples/mistakes/pointertoreference.cpp            compiles
//   g++ -std=c++17 -fsyntax-only -DMISTAKE examples/mistakes/pointertoreference.cpp  is rejected

#ifdef MISTAKE
int testfunc(int &*newptr); // a pointer to a reference: an error
#else
int testfunc(int *&newptr); // a reference to a pointer
#endif

int main()
{
    int *newptr = nullptr;
    return testfunc(newptr);
}
