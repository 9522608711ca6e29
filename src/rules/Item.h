// Item.h -- a power-up lying on a tile, with its kind name.
#ifndef FUSEFIGHT_ITEM_H
#define FUSEFIGHT_ITEM_H

#include <string>

class Item {
public:
    Item() = default;
    // Places the item and draws its kind from rand().
    Item(int x, int y);
    virtual ~Item() = default;

    // The kind an item gets for a draw of 1..100 (see Item(x, y)).
    static std::string kindForDraw(int draw);

    int Getx() const;
    int Gety() const;
    std::string Gettype() const;

private:
    friend class BoardTestAccess;

    int x = 0;
    int y = 0;
    std::string type;
};

#endif
