// Exercise 2, attempted by storing q into p before keeping p's address.
void order(int **first, int **second)
{
    if (first != nullptr && second != nullptr && **first > **second) {
        *first = *second;
        *second = *first;
    }
}
