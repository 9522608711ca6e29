// RecentAddresses.h -- the addresses of the matches the player joined lately,
// kept in the player's folder for the join screen to list first.
#ifndef FUSEFIGHT_RECENT_ADDRESSES_H
#define FUSEFIGHT_RECENT_ADDRESSES_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

class RecentAddresses {
public:
    // One address a line, the latest first.
    static constexpr const char* fileName = "recent-joins.txt";

    // Kept in folder (ending with a separator); an empty folder keeps none.
    RecentAddresses(std::string folder, std::size_t most);

    // The addresses kept, the latest first; none when the file is absent or
    // is no file of the game's.
    std::vector<std::string> read() const;
    // Puts typed first, once, dropping the oldest beyond the most kept; a
    // warning when it cannot be written.
    void keep(const std::string& typed, std::ostream& warnings) const;

private:
    std::string path;
    std::size_t most;
};

#endif
