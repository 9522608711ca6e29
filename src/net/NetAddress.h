// NetAddress.h -- where to find a hosted match, as a person types it:
// HOST or HOST:PORT.
#ifndef FUSEFIGHT_NET_ADDRESS_H
#define FUSEFIGHT_NET_ADDRESS_H

#include <string>

struct NetAddress {
    // The port a match is hosted on unless another is given.
    static constexpr int defaultPort = 7315;

    std::string host;
    int port = defaultPort;
};

// The address, or why the text is none (error not empty).
struct ParsedNetAddress {
    NetAddress address;
    std::string error;
};

ParsedNetAddress parseNetAddress(const std::string& text);
// A port as typed after --host or a colon: 1 to 65535; false otherwise.
bool parseNetPort(const std::string& text, int& port);

// localhost and every name under it (game.localhost) are this machine's
// loopback address by the names' own standard: they are answered without
// asking a resolver, which a bare system may lack. Any case, with or
// without the final dot.
bool isLoopbackName(const std::string& host);
constexpr const char* loopbackAddress = "127.0.0.1";

#endif
