// LoopbackNetwork.h -- a network in memory for the lockstep's tests, and a
// clock they move by hand. Every message arrives whole, once and in order
// the moment it is sent, to be handed on at the receiver's next delivery; a
// machine that goes away is noticed at once at the other end of each of its
// links. Nothing here waits, so a test runs the same on a loaded machine.
#ifndef FUSEFIGHT_LOOPBACK_NETWORK_H
#define FUSEFIGHT_LOOPBACK_NETWORK_H

#include <deque>
#include <map>
#include <memory>

#include "NetTransport.h"

class LoopbackTransport;

// The machines on the network, by port.
class LoopbackNetwork {
public:
    // A machine listening on a port of its own; its port() says which.
    std::unique_ptr<LoopbackTransport> listen();
    // A machine that only opens links, as a joining one.
    std::unique_ptr<LoopbackTransport> client();

private:
    friend class LoopbackTransport;

    std::map<int, LoopbackTransport*> listening;
    int lastPort = 40000;
};

class LoopbackTransport : public NetTransport {
public:
    LoopbackTransport(LoopbackNetwork& network, int ownPort, bool listens);
    // The other end of every link is told the link is closed.
    ~LoopbackTransport() override;
    LoopbackTransport(const LoopbackTransport&) = delete;
    LoopbackTransport& operator=(const LoopbackTransport&) = delete;

    // The machine drops off the network without a word, as one switched
    // off: the other end of every link is told the link is closed, and
    // nothing more comes here or leaves.
    void cutOff();
    // Bytes a stranger wrote the address of the other end of every link on:
    // they arrive as if that machine had sent them.
    void forgeOnEveryLink(const std::vector<std::uint8_t>& bytes);

    // The address's host name is not looked at: every machine is on this one
    // network. Nobody listening at its port closes the link at once.
    NetLink connect(const NetAddress& address) override;
    // Never waits.
    bool deliverNext(int waitMilliseconds, NetLinkEvents& events) override;
    void send(NetLink link, const std::vector<std::uint8_t>& bytes) override;
    void flush() override;
    // Both ends are told the link is closed, behind what was sent on it.
    void closeLater(NetLink link) override;
    // "loopback:" and the port of the other end.
    std::string linkName(NetLink link) const override;
    int port() const override;
    int openLinks() const override;
    // No time passes on this network.
    int longestRoundTripMilliseconds() const override;
    // The messages' bytes only.
    unsigned long long bytesSent() const override;
    unsigned long long bytesReceived() const override;

private:
    struct End {
        // Null once the link is closed at either end.
        LoopbackTransport* other = nullptr;
        NetLink otherLink = 0;
        int otherPort = 0;
    };
    struct Event {
        enum class Kind { opened, arrived, closed } kind;
        NetLink link;
        std::vector<std::uint8_t> bytes;
    };

    NetLink open(LoopbackTransport* other, NetLink otherLink, int otherPort);
    void close(NetLink link);

    LoopbackNetwork& network;
    int ownPort;
    bool listens;
    std::map<NetLink, End> links;
    NetLink lastLink = 0;
    std::deque<Event> events;
    unsigned long long sent = 0;
    unsigned long long received = 0;
};

// A clock that stands still until a test moves it.
class HandClock : public NetClock {
public:
    time_point now() const override;
    void advance(int milliseconds);

private:
    // Far from the clock's zero, as a machine's clock is.
    time_point at = time_point() + std::chrono::hours(100);
};

#endif
