// Point.h -- a pair of whole grid coordinates, used by the computer combatant
// for its waypoints (row in x, column in y).
#ifndef FUSEFIGHT_POINT_H
#define FUSEFIGHT_POINT_H

class Point {
public:
    Point() = default;
    Point(int x, int y);
    virtual ~Point() = default;

    int Getx() const;
    int Gety() const;

private:
    // Left at zero by default construction: a zero row never names a waypoint.
    int x = 0;
    int y = 0;
};

#endif
