// LoopbackNetwork.cpp -- links as pairs of ends in two transports, events in
// each transport's own queue.
#include "LoopbackNetwork.h"

// Listeners and clients share one port counter that starts at 40000, so every transport gets a
// distinct port; the first call returns port 40001.
std::unique_ptr<LoopbackTransport> LoopbackNetwork::listen()
{
    return std::make_unique<LoopbackTransport>(*this, ++lastPort, true);
}

std::unique_ptr<LoopbackTransport> LoopbackNetwork::client()
{
    // A client has a port of its own too, so the listener's linkName for the link can show it, but
    // port() reports 0 for a client.
    return std::make_unique<LoopbackTransport>(*this, ++lastPort, false);
}

LoopbackTransport::LoopbackTransport(LoopbackNetwork& on, int port, bool listening)
    : network(on), ownPort(port), listens(listening)
{
    // The listener is entered in the network's map so that connect can find it by port.
    if (listens) network.listening[ownPort] = this;
}

LoopbackTransport::~LoopbackTransport() { cutOff(); }

void LoopbackTransport::cutOff()
{
    // The port is withdrawn first, so no connect can reach this transport while its links are torn
    // down.
    if (listens) network.listening.erase(ownPort);
    listens = false;
    for (auto& [link, end] : links) {
        // Each peer still linked gets a closed event in its own queue; ends whose other is already
        // null are skipped.
        if (end.other != nullptr) end.other->close(end.otherLink);
    }
    links.clear();
    // Dropping the queue means this transport's handler hears nothing more, not even what had
    // already arrived.
    events.clear();
}

void LoopbackTransport::forgeOnEveryLink(const std::vector<std::uint8_t>& bytes)
{
    for (const auto& [link, end] : links) {
        // The bytes go into this transport's own queue under the link, so they are delivered as if
        // sent; they are not added to received.
        if (end.other != nullptr) events.push_back({Event::Kind::arrived, link, bytes});
    }
}

NetLink LoopbackTransport::connect(const NetAddress& address)
{
    // The end exists before the lookup, so a failed connect still returns a link; for example,
    // with nobody at port 5, the caller's next deliverNext reports it closed.
    links[++lastLink] = End{nullptr, 0, address.port};
    const NetLink link = lastLink;
    const auto there = network.listening.find(address.port);
    if (there == network.listening.end()) {
        close(link);
    } else {
        links[link].other = there->second;
        // The listener queues its own opened event and returns its own link number; the two
        // numbers come from separate counters and need not match.
        links[link].otherLink = there->second->open(this, link, ownPort);
        events.push_back({Event::Kind::opened, link, {}});
    }
    return link;
}

bool LoopbackTransport::deliverNext(int /*waitMilliseconds*/, NetLinkEvents& handler)
{
    if (events.empty()) return false;
    // The event is moved out before pop_front, since a reference to the front would dangle once it
    // is popped.
    const Event event = std::move(events.front());
    events.pop_front();
    switch (event.kind) {
    case Event::Kind::opened: handler.linkOpened(event.link); break;
    case Event::Kind::arrived: handler.bytesArrived(event.link, event.bytes.data(), event.bytes.size()); break;
    case Event::Kind::closed:
        handler.linkClosed(event.link);
        // A link is forgotten only when its closed event is handed on, so openLinks still counts
        // it until then.
        links.erase(event.link);
        break;
    }
    return true;
}

void LoopbackTransport::send(NetLink link, const std::vector<std::uint8_t>& bytes)
{
    const auto it = links.find(link);
    if (it == links.end() || it->second.other == nullptr) return;
    LoopbackTransport& other = *it->second.other;
    // The event joins the back of the peer's queue under the peer's link number, behind whatever
    // came earlier.
    other.events.push_back({Event::Kind::arrived, it->second.otherLink, bytes});
    sent += bytes.size();
    other.received += bytes.size();
}

void LoopbackTransport::flush() {}

void LoopbackTransport::closeLater(NetLink link)
{
    const auto it = links.find(link);
    if (it == links.end() || it->second.other == nullptr) return;
    // The peer is told first, then this end; each closed event waits behind what its queue already
    // holds.
    it->second.other->close(it->second.otherLink);
    close(link);
}

std::string LoopbackTransport::linkName(NetLink link) const
{
    const auto it = links.find(link);
    // A link unknown here is named "?".
    return it == links.end() ? "?" : "loopback:" + std::to_string(it->second.otherPort);
}

int LoopbackTransport::port() const { return listens ? ownPort : 0; }

int LoopbackTransport::openLinks() const { return static_cast<int>(links.size()); }

int LoopbackTransport::longestRoundTripMilliseconds() const { return 0; }

unsigned long long LoopbackTransport::bytesSent() const { return sent; }
unsigned long long LoopbackTransport::bytesReceived() const { return received; }

// A machine connecting here.
NetLink LoopbackTransport::open(LoopbackTransport* other, NetLink otherLink, int otherPort)
{
    links[++lastLink] = End{other, otherLink, otherPort};
    events.push_back({Event::Kind::opened, lastLink, {}});
    return lastLink;
}

// Nothing more is sent on the link; the closing is handed on behind what
// arrived before it.
void LoopbackTransport::close(NetLink link)
{
    // operator[] inserts an entry for an unknown link number.
    links[link].other = nullptr;
    events.push_back({Event::Kind::closed, link, {}});
}

HandClock::time_point HandClock::now() const { return at; }

// Only this moves the clock.
void HandClock::advance(int milliseconds) { at += std::chrono::milliseconds(milliseconds); }
