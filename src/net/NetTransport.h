// NetTransport.h -- what the lockstep needs of a network and of a clock:
// links to other machines that carry whole messages reliably and in order,
// and the time now. The game plays over ENet and the machine's steady clock;
// the tests play on a network in memory and a clock they move by hand.
#ifndef FUSEFIGHT_NET_TRANSPORT_H
#define FUSEFIGHT_NET_TRANSPORT_H

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "NetAddress.h"

// A link to one machine at the other end, numbered by its transport from 1,
// never reused while the transport lasts.
using NetLink = unsigned int;

// What a transport hands on, one event at a time.
class NetLinkEvents {
public:
    virtual ~NetLinkEvents();
    // A machine connected, or the link this one opened is up.
    virtual void linkOpened(NetLink link) = 0;
    // One whole message's bytes, valid during the call only.
    virtual void bytesArrived(NetLink link, const std::uint8_t* bytes, std::size_t size) = 0;
    // The link is gone: closed by either end, silent for too long, or never
    // up. Nothing more comes on it.
    virtual void linkClosed(NetLink link) = 0;
};

class NetTransport {
public:
    virtual ~NetTransport();

    // Opens a link to the match at address: linkOpened follows once it is
    // up, linkClosed if nobody answers. Throws std::runtime_error naming the
    // host when the name cannot be resolved or no link can be opened.
    virtual NetLink connect(const NetAddress& address) = 0;
    // Hands the next event to events, waiting up to waitMilliseconds for one;
    // false when none came.
    virtual bool deliverNext(int waitMilliseconds, NetLinkEvents& events) = 0;
    // Queues bytes on the link, delivered whole, once, in the order sent;
    // nothing when the link is closing or gone.
    virtual void send(NetLink link, const std::vector<std::uint8_t>& bytes) = 0;
    // Sends what is queued without waiting for the next delivery.
    virtual void flush() = 0;
    // Closes the link once what was queued on it has gone.
    virtual void closeLater(NetLink link) = 0;

    // The other end as address:port, for messages about it.
    virtual std::string linkName(NetLink link) const = 0;
    // The port this machine listens on, 0 when it does not.
    virtual int port() const = 0;
    // Links not yet closed, those still opening or closing included.
    virtual int openLinks() const = 0;
    // The transport's own measure of the longest round trip among its links
    // that are up, in ms.
    virtual int longestRoundTripMilliseconds() const = 0;
    // Bytes on the wire, headers and acknowledgements included.
    virtual unsigned long long bytesSent() const = 0;
    virtual unsigned long long bytesReceived() const = 0;
};

// The time the lockstep reads, for its pings and its patience.
class NetClock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    virtual ~NetClock();
    virtual time_point now() const = 0;
};

// The machine's steady clock.
const NetClock& steadyNetClock();

#endif
