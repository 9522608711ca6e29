// EnetTransport.h -- the lockstep's links over ENet: UDP over IPv4, one
// reliable ordered channel, the network library's own round trips.
#ifndef FUSEFIGHT_ENET_TRANSPORT_H
#define FUSEFIGHT_ENET_TRANSPORT_H

#include <cstddef>
#include <memory>

// Whoever opens links over ENet builds and links only with ENet: its header
// comes with this one, so that the lockstep's sides, which open their links
// here, are known for what they need.
#include <enet/enet.h>

#include "NetTransport.h"

// Listens on port (0: any free port) on every IPv4 address of this machine,
// for up to `links` machines at once, at most linksPerAddress of them from
// one address. A link that acknowledges nothing for silenceLimitMilliseconds
// is closed; one not up within a short handshake limit is forgotten.
// Throws std::runtime_error naming the port when it cannot be opened.
std::unique_ptr<NetTransport> listenOverEnet(int port, std::size_t links, std::size_t linksPerAddress,
                                             int silenceLimitMilliseconds);

// Listens nowhere: for the one link a joining machine opens to its host.
std::unique_ptr<NetTransport> connectOverEnet(int silenceLimitMilliseconds);

#endif
