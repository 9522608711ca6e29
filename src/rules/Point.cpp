// Point.cpp -- a pair of whole grid coordinates.
#include "Point.h"

Point::Point(int x, int y) : x(x), y(y) {}

int Point::Getx() const { return x; }
int Point::Gety() const { return y; }
