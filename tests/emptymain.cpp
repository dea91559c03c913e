// A C++ program that does nothing but have its standard streams made ready,
// as reseat's are: the yardstick for what reseat's own work costs.
#include <iostream>

int main()
{
    return 0;
}
