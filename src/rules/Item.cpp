// Item.cpp -- the random kind of a new power-up.
#include "Item.h"

#include <cstdlib>

#include "PowerUp.h"

Item::Item(int x, int y) : x(x), y(y)
{
    const int random = rand() % 100 + 1;
    type = kindForDraw(random);
}

std::string Item::kindForDraw(int draw)
{
    // Each kind takes the next slice of 1..100, as wide as its loot share.
    int last = 0;
    for (int k = 0; k < PowerUp::kindCount; k++) {
        const PowerUp& kind = PowerUp::kinds()[k];
        last += kind.lootShare;
        if (draw <= last) return kind.name;
    }
    return PowerUp::kinds()[PowerUp::kindCount - 1].name;
}

int Item::Getx() const { return x; }
int Item::Gety() const { return y; }
std::string Item::Gettype() const { return type; }
