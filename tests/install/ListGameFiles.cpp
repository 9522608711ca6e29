// ListGameFiles.cpp -- prints every file the game reads, one path a line,
// relative to a data folder, for the checks of an installed game.
#include <iostream>
#include <string>

#include "AssetList.h"

int main()
{
    for (const std::string& file : AssetList::everyFile()) std::cout << file << '\n';
    return 0;
}
