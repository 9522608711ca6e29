// Item.cpp -- the random kind of a new power-up.
#include "Item.h"

#include <cstdlib>

Item::Item(int x, int y) : x(x), y(y)
{
    const int random = rand() % 100 + 1;
    type = kindForDraw(random);
}

std::string Item::kindForDraw(int draw)
{
    // Shares of the loot: good kinds are a little more frequent than bad ones.
    if (draw <= 19) return "speedUp";
    if (draw <= 39) return "bombUp";
    if (draw <= 59) return "rangeUp";
    if (draw <= 72) return "rangeDown";
    if (draw <= 85) return "speedDown";
    return "bombDown";
}

int Item::Getx() const { return x; }
int Item::Gety() const { return y; }
std::string Item::Gettype() const { return type; }
