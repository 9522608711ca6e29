// SpoofedDatagramTest.cpp -- a stranger on the machine writes a player's
// address and port on datagrams of its own, through a raw socket, and tries
// every peer number and session the network library could expect: the
// datagrams reach the lockstep as the player's, and are ignored there for
// lacking the connection's secret, on the host's side and on a peer's.
// Raw sockets need root (as CI has); elsewhere the test says why it skips.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LockstepHost.h"
#include "LockstepPeer.h"
#include "SessionPump.h"

namespace {

const SessionPump pump(1000000, 1, std::chrono::seconds(60));

// Peer numbers tried: the host's connections come first in its table.
constexpr int peerNumbersTried = 8;
// ENet keeps two bits of session in a datagram's peer number.
constexpr int sessionsTried = 4;

// A UDP socket's own port, or 0 for anything else.
int udpPortOf(int fd)
{
    int type = 0;
    socklen_t typeSize = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeSize) != 0 || type != SOCK_DGRAM) return 0;
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET) return 0;
    return ntohs(address.sin_port);
}

// The UDP ports this process listens on: the host's and its peer's.
std::set<int> ownUdpPorts()
{
    std::set<int> ports;
    for (int fd = 0; fd < 1024; fd++) {
        if (const int port = udpPortOf(fd)) ports.insert(port);
    }
    return ports;
}

void put16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
}

// One datagram as the network library would carry a message unsequenced
// from peer number peer of the given session; group tells it apart from
// the datagrams before it, which the library would otherwise take for
// repeats.
std::vector<std::uint8_t> enetDatagram(int peer, int session, std::uint16_t group,
                                       const std::vector<std::uint8_t>& message)
{
    std::vector<std::uint8_t> bytes;
    put16(bytes, static_cast<std::uint16_t>(peer | (session << ENET_PROTOCOL_HEADER_SESSION_SHIFT)));
    bytes.push_back(ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED);
    bytes.push_back(0);  // the one channel
    put16(bytes, 0);     // no reliable sequence
    put16(bytes, group);
    put16(bytes, static_cast<std::uint16_t>(message.size()));
    bytes.insert(bytes.end(), message.begin(), message.end());
    return bytes;
}

// Sends UDP datagrams on the loopback address with whatever source port it
// is told: the kernel fills in the IP header, this writes the UDP one.
class SpoofingSocket {
public:
    SpoofingSocket() : fd(socket(AF_INET, SOCK_RAW, IPPROTO_UDP)), error(fd < 0 ? errno : 0) {}
    ~SpoofingSocket()
    {
        if (fd >= 0) close(fd);
    }
    SpoofingSocket(const SpoofingSocket&) = delete;
    SpoofingSocket& operator=(const SpoofingSocket&) = delete;

    bool isOpen() const { return fd >= 0; }
    std::string whyNot() const { return std::strerror(error); }

    void send(int fromPort, int toPort, const std::vector<std::uint8_t>& payload) const
    {
        std::vector<std::uint8_t> datagram;
        put16(datagram, static_cast<std::uint16_t>(fromPort));
        put16(datagram, static_cast<std::uint16_t>(toPort));
        put16(datagram, static_cast<std::uint16_t>(8 + payload.size()));
        put16(datagram, 0);  // no checksum, which IPv4 allows
        datagram.insert(datagram.end(), payload.begin(), payload.end());
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(toPort));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                  static_cast<ssize_t>(datagram.size()))
            << std::strerror(errno);
    }

    // The message from fromPort to toPort under every peer number and
    // session tried, each datagram a new unsequenced group.
    void spray(int fromPort, int toPort, const std::vector<std::uint8_t>& message)
    {
        for (int peer = 0; peer < peerNumbersTried; peer++) {
            for (int session = 0; session < sessionsTried; session++) {
                send(fromPort, toPort, enetDatagram(peer, session, ++group, message));
            }
        }
    }

private:
    int fd;
    int error;
    std::uint16_t group = 0;
};

NetAddress loopbackPort(int port)
{
    NetAddress address;
    address.host = "127.0.0.1";
    address.port = port;
    return address;
}

}  // namespace

TEST(SpoofedDatagramTest, DatagramsForgedFromAPlayersPortAreIgnoredOnBothSides)
{
    SpoofingSocket stranger;
    if (!stranger.isOpen()) GTEST_SKIP() << "no raw socket to forge datagrams with: " << stranger.whyNot();

    std::ostringstream hostLog;
    std::ostringstream peerLog;
    LockstepHost host(0, setupOf(2, 0), 17, hostLog);
    LockstepPeer peer(loopbackPort(host.getPort()), peerLog);
    ASSERT_TRUE(pump.until({&host, &peer}, [&] { return peer.getState() == LockstepState::playing; }));
    std::set<int> ports = ownUdpPorts();
    ASSERT_EQ(ports.size(), 2u) << "the host's port and its peer's";
    ports.erase(host.getPort());
    const int peerPort = *ports.begin();

    Seat a{&host}, b{&peer};
    const long long firstTurns = Lockstep::digestEvery + 3;
    ASSERT_TRUE(pump.playTurns({&a, &b}, firstTurns, 1));
    host.takeNotices();

    // What ended or froze matches before messages carried a secret: a digest
    // of another board in the peer's name, its goodbye, and to the peer a
    // host's word that the boards parted. Each with no secret and with a
    // wrong one.
    const auto forgeries = {NetMessage::digest(Lockstep::digestEvery * 2, 0xbad), NetMessage::bye(ByeReason::quit)};
    for (const NetMessage& message : forgeries) {
        stranger.spray(peerPort, host.getPort(), encodeNetMessage(message));
        stranger.spray(peerPort, host.getPort(), encodeSealedNetMessage(message, 0x1234));
    }
    stranger.spray(host.getPort(), peerPort, encodeNetMessage(NetMessage::outOfSync(firstTurns, true)));
    stranger.spray(host.getPort(), peerPort, encodeSealedNetMessage(NetMessage::bye(ByeReason::hostEnded), 99));

    const auto bothPlaying = [&] {
        return host.getState() == LockstepState::playing && peer.getState() == LockstepState::playing &&
               host.getPeersConnected() == 1;
    };
    ASSERT_TRUE(pump.until({&host, &peer}, [&] {
        return !bothPlaying() || (host.getForgeriesIgnored() > 0 && peer.getForgeriesIgnored() > 0);
    })) << "no forged datagram reached the lockstep: the network library turned them all away first";
    ASSERT_TRUE(bothPlaying()) << "host: " << hostLog.str() << "peer: " << peer.getEndMessage();

    // The match plays on past the forged digest's turn, both seats present.
    ASSERT_TRUE(pump.playTurns({&a, &b}, 3 * Lockstep::digestEvery, 1));
    EXPECT_TRUE(bothPlaying());
    EXPECT_EQ(a.turns, b.turns);
    EXPECT_TRUE(host.takeNotices().empty());
    EXPECT_EQ(hostLog.str(), "");
    EXPECT_EQ(peerLog.str(), "");
}
