// RecentAddresses.cpp -- the recent addresses' file, read and written whole.
#include "RecentAddresses.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "ConfigFolder.h"
#include "UserFile.h"

// An empty folder leaves path empty, which read and keep both take as keeping nothing. Otherwise
// fileName is appended straight to folder, so folder must already end with a separator.
RecentAddresses::RecentAddresses(std::string folder, std::size_t mostKept)
    : path(folder.empty() ? std::string() : folder + fileName), most(mostKept)
{
}

std::vector<std::string> RecentAddresses::read() const
{
    std::vector<std::string> addresses;
    if (path.empty()) return addresses;
    const UserFileReading file = readUserFile(path, ConfigFolder::maxFileBytes, "a list of addresses");
    if (!file.problem.empty()) return addresses;
    std::istringstream lines(file.text);
    std::string line;
    // Reading stops once most addresses are held, and blank lines and repeats are skipped, keeping
    // each address where it first appears: lines a, b, a, c with most 2 give a, b.
    while (addresses.size() < most && std::getline(lines, line)) {
        if (!line.empty() && std::find(addresses.begin(), addresses.end(), line) == addresses.end()) {
            addresses.push_back(line);
        }
    }
    return addresses;
}

void RecentAddresses::keep(const std::string& typed, std::ostream& warnings) const
{
    if (path.empty() || typed.empty()) return;
    std::vector<std::string> addresses = read();
    // Every copy of typed is removed before it goes in front, so it appears once: keeping b over
    // a, b, c gives b, a, c.
    addresses.erase(std::remove(addresses.begin(), addresses.end(), typed), addresses.end());
    addresses.insert(addresses.begin(), typed);
    if (addresses.size() > most) addresses.resize(most);
    // Written aside and put in place, as the kept match is: a run cut short
    // leaves the old list whole.
    const std::string aside = path + ".new";
    // Clears any aside file left over from an earlier run before writing a new one.
    std::remove(aside.c_str());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        for (const std::string& address : addresses) out << address << "\n";
        out.close();
        // The call returns only if the stream stayed good through close and the rename succeeded;
        // any other outcome falls through to removing the aside file and warning.
        if (out && std::rename(aside.c_str(), path.c_str()) == 0) return;
    }
    std::remove(aside.c_str());
    warnings << "fusefight: cannot keep the address joined in " << path << "\n";
}
