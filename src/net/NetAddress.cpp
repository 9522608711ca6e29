// NetAddress.cpp -- reading HOST[:PORT], and the names that are this machine.
#include "NetAddress.h"

#include <algorithm>
#include <cctype>

bool parseNetPort(const std::string& text, int& port)
{
    // Leading zeros are refused, so "0" and "080" both fail. At most five digits keeps the value
    // well inside int, and a value such as "65536" passes the length test but fails the check
    // below.
    if (text.empty() || text.size() > 5 || text[0] == '0') return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    port = value;
    return true;
}

ParsedNetAddress parseNetAddress(const std::string& text)
{
    ParsedNetAddress parsed;
    // The network library speaks IPv4 only: an IPv6 address would only fail
    // later with a less helpful message.
    if (text.find('[') != std::string::npos || text.find(':') != text.rfind(':')) {
        parsed.error = "'" + text + "' is an IPv6 address; matches are played over IPv4: give an IPv4 address or a name";
        return parsed;
    }
    const std::size_t colon = text.find(':');
    // With no colon, substr takes the whole text and the port stays defaultPort.
    parsed.address.host = text.substr(0, colon);
    if (parsed.address.host.empty()) {
        parsed.error = "'" + text + "' names no host: give HOST or HOST:PORT";
        return parsed;
    }
    // "host:" gives an empty port text, which parseNetPort refuses.
    if (colon != std::string::npos && !parseNetPort(text.substr(colon + 1), parsed.address.port)) {
        parsed.error = "'" + text + "': the port must be a number from 1 to 65535";
    }
    return parsed;
}

bool isLoopbackName(const std::string& host)
{
    std::string name = host;
    // Only one final dot is removed, and case is folded, so "LocalHost." matches. The length test
    // refuses ".localhost" on its own, whose part before the suffix is empty.
    if (!name.empty() && name.back() == '.') name.pop_back();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string top = "localhost";
    const std::string under = "." + top;
    return name == top ||
           (name.size() > under.size() && name.compare(name.size() - under.size(), under.size(), under) == 0);
}
