// A const int * given to an int *&: through the reference the function could
// make the caller's pointer an int *, and change a const int through it.
// compiled_test compiles this, and expects the compiler to name the line
// marked as an error.

int testfunc(int *&newptr);

int main()
{
    const int fixed = 0;
    const int *newptr = &fixed;
    return testfunc(newptr); // a pointer to const int: an error
}
