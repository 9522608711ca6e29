// EnetTransport.cpp -- links as ENet peers, ENet's events handed on, its
// counters kept past 32 bits.
#include "EnetTransport.h"

#include <enet/enet.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

// Larger packets than this are refused by the network library before they
// reach the decoder, which refuses anything over a few dozen bytes.
constexpr std::size_t largestPacket = 256;
// What may wait unread from one link.
constexpr std::size_t largestBacklog = 64 * 1024;
// A connection that has not come up within this long is forgotten: one
// datagram that asks to connect and never answers must not hold a slot for
// the network library's usual half a minute. A real machine answers in a
// round trip.
constexpr enet_uint32 handshakeLimitMilliseconds = 3000;

class EnetTransport : public NetTransport {
public:
    EnetTransport(ENetHost* host, std::size_t linksPerAddress, int silenceLimitMilliseconds);
    ~EnetTransport() override;
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    NetLink connect(const NetAddress& address) override;
    bool deliverNext(int waitMilliseconds, NetLinkEvents& events) override;
    void send(NetLink link, const std::vector<std::uint8_t>& bytes) override;
    void flush() override;
    void closeLater(NetLink link) override;
    std::string linkName(NetLink link) const override;
    int port() const override;
    int openLinks() const override;
    int longestRoundTripMilliseconds() const override;
    unsigned long long bytesSent() const override;
    unsigned long long bytesReceived() const override;

private:
    struct Link {
        ENetPeer* peer = nullptr;
        // Opened from here and not yet up.
        bool opening = false;
    };

    NetLink adopt(ENetPeer* peer, bool opening);
    NetLink linkOf(const ENetPeer* peer) const;
    ENetPeer* peerOf(NetLink link) const;
    void limitSilence(ENetPeer* peer) const;
    void limitHandshakes() const;
    bool isAddressFull(const ENetPeer* peer) const;

    ENetHost* host;
    std::size_t linksPerAddress;
    int silenceLimit;
    std::map<NetLink, Link> links;
    NetLink lastLink = 0;
    // ENet's counters are 32 bits: they are moved into these before they wrap.
    unsigned long long sentBefore = 0;
    unsigned long long receivedBefore = 0;
};

void startEnet()
{
    if (enet_initialize() != 0) throw std::runtime_error("the network library could not be started");
}

ENetHost* limitPackets(ENetHost* host)
{
    host->maximumPacketSize = largestPacket;
    host->maximumWaitingData = largestBacklog;
    return host;
}

EnetTransport::EnetTransport(ENetHost* netHost, std::size_t perAddress, int silenceLimitMilliseconds)
    : host(limitPackets(netHost)), linksPerAddress(perAddress), silenceLimit(silenceLimitMilliseconds)
{
}

EnetTransport::~EnetTransport() { enet_host_destroy(host); }

NetLink EnetTransport::connect(const NetAddress& address)
{
    ENetAddress to{};
    // The loopback names are answered here: a bare system may have no
    // resolver that knows them.
    const int found = isLoopbackName(address.host) ? enet_address_set_host_ip(&to, loopbackAddress)
                                                   : enet_address_set_host(&to, address.host.c_str());
    if (found != 0) throw std::runtime_error("cannot find the host '" + address.host + "'");
    to.port = static_cast<enet_uint16>(address.port);
    ENetPeer* peer = enet_host_connect(host, &to, 1, 0);
    if (peer == nullptr) {
        throw std::runtime_error("cannot connect to " + address.host + ":" + std::to_string(address.port));
    }
    limitSilence(peer);
    return adopt(peer, true);
}

bool EnetTransport::deliverNext(int waitMilliseconds, NetLinkEvents& events)
{
    sentBefore += host->totalSentData;
    receivedBefore += host->totalReceivedData;
    host->totalSentData = 0;
    host->totalReceivedData = 0;
    limitHandshakes();
    ENetEvent event;
    if (enet_host_service(host, &event, static_cast<enet_uint32>(waitMilliseconds < 0 ? 0 : waitMilliseconds)) <= 0) {
        return false;
    }
    NetLink link = linkOf(event.peer);
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        if ((link == 0 || !links[link].opening) && isAddressFull(event.peer)) {
            // Turned away before the lockstep hears of it: nothing of the
            // match is told to a machine that holds so many links already.
            links.erase(link);
            enet_peer_disconnect_now(event.peer, 0);
            break;
        }
        if (link == 0 || !links[link].opening) {
            // A machine connecting here; its peer may be the slot of one
            // gone unnoticed.
            links.erase(link);
            link = adopt(event.peer, false);
            limitSilence(event.peer);
        }
        links[link].opening = false;
        events.linkOpened(link);
        break;
    case ENET_EVENT_TYPE_RECEIVE: {
        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
        if (link != 0) events.bytesArrived(link, packet->data, packet->dataLength);
        break;
    }
    case ENET_EVENT_TYPE_DISCONNECT:
        if (link != 0) {
            events.linkClosed(link);
            links.erase(link);
        }
        break;
    case ENET_EVENT_TYPE_NONE: break;
    }
    return true;
}

void EnetTransport::send(NetLink link, const std::vector<std::uint8_t>& bytes)
{
    ENetPeer* peer = peerOf(link);
    if (peer == nullptr) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet != nullptr && enet_peer_send(peer, 0, packet) < 0) enet_packet_destroy(packet);
}

void EnetTransport::flush() { enet_host_flush(host); }

void EnetTransport::closeLater(NetLink link)
{
    if (ENetPeer* peer = peerOf(link)) enet_peer_disconnect_later(peer, 0);
}

std::string EnetTransport::linkName(NetLink link) const
{
    const ENetPeer* peer = peerOf(link);
    if (peer == nullptr) return "?";
    char name[64] = "?";
    enet_address_get_host_ip(&peer->address, name, sizeof name);
    return std::string(name) + ":" + std::to_string(peer->address.port);
}

int EnetTransport::port() const { return host->address.port; }

int EnetTransport::openLinks() const
{
    int open = 0;
    for (std::size_t k = 0; k < host->peerCount; k++) {
        if (host->peers[k].state != ENET_PEER_STATE_DISCONNECTED) open++;
    }
    return open;
}

int EnetTransport::longestRoundTripMilliseconds() const
{
    enet_uint32 longest = 0;
    for (std::size_t k = 0; k < host->peerCount; k++) {
        const ENetPeer& peer = host->peers[k];
        if (peer.state == ENET_PEER_STATE_CONNECTED && peer.roundTripTime > longest) longest = peer.roundTripTime;
    }
    return static_cast<int>(longest);
}

unsigned long long EnetTransport::bytesSent() const { return sentBefore + host->totalSentData; }
unsigned long long EnetTransport::bytesReceived() const { return receivedBefore + host->totalReceivedData; }

NetLink EnetTransport::adopt(ENetPeer* peer, bool opening)
{
    links[++lastLink] = Link{peer, opening};
    return lastLink;
}

NetLink EnetTransport::linkOf(const ENetPeer* peer) const
{
    for (const auto& [link, known] : links) {
        if (known.peer == peer) return link;
    }
    return 0;
}

ENetPeer* EnetTransport::peerOf(NetLink link) const
{
    const auto it = links.find(link);
    return it == links.end() ? nullptr : it->second.peer;
}

// Half the limit before ENet starts counting a link as lost, the whole limit
// at most.
void EnetTransport::limitSilence(ENetPeer* peer) const
{
    enet_peer_timeout(peer, 0, static_cast<enet_uint32>(silenceLimit / 2), static_cast<enet_uint32>(silenceLimit));
}

// Connections asked for from elsewhere and not yet up are given the
// handshake's limit instead of the network library's own.
void EnetTransport::limitHandshakes() const
{
    for (std::size_t k = 0; k < host->peerCount; k++) {
        ENetPeer& peer = host->peers[k];
        if ((peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING) &&
            peer.timeoutMaximum != handshakeLimitMilliseconds) {
            enet_peer_timeout(&peer, 0, handshakeLimitMilliseconds / 2, handshakeLimitMilliseconds);
        }
    }
}

// The links already held from the address of a machine now connecting.
bool EnetTransport::isAddressFull(const ENetPeer* peer) const
{
    std::size_t held = 0;
    for (const auto& [link, known] : links) {
        if (known.peer != peer && known.peer->address.host == peer->address.host) held++;
    }
    return held >= linksPerAddress;
}

}  // namespace

std::unique_ptr<NetTransport> listenOverEnet(int port, std::size_t links, std::size_t linksPerAddress,
                                             int silenceLimitMilliseconds)
{
    startEnet();
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = static_cast<enet_uint16>(port);
    ENetHost* host = enet_host_create(&address, links, 1, 0, 0);
    if (host == nullptr) {
        throw std::runtime_error("cannot open port " + std::to_string(port) + " for the match (is it in use?)");
    }
    return std::make_unique<EnetTransport>(host, linksPerAddress, silenceLimitMilliseconds);
}

std::unique_ptr<NetTransport> connectOverEnet(int silenceLimitMilliseconds)
{
    startEnet();
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (host == nullptr) throw std::runtime_error("cannot open a network connection");
    return std::make_unique<EnetTransport>(host, 1, silenceLimitMilliseconds);
}
