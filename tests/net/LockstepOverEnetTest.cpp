// LockstepOverEnetTest.cpp -- a few hosts and peers in one process over real
// sockets on the loopback address: a whole match joined by name, the round
// trips and bytes the network library counts, leaving and refusing, a peer
// at fault named by its address, connections from one address bounded, and
// a port in use.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "LockstepHost.h"
#include "LockstepPeer.h"
#include "SessionPump.h"

namespace {

// Real sockets on a loaded machine: the limit only says a test is stuck.
const SessionPump pump(1000000, 1, std::chrono::seconds(60));

constexpr std::uint64_t digest = 0x5678;

bool playing(const Lockstep& s) { return s.getState() == LockstepState::playing; }

NetAddress local(const std::string& host, int port)
{
    NetAddress address;
    address.host = host;
    address.port = port;
    return address;
}

// A bare ENet connection that sends whatever bytes a test gives it.
class RawClient {
public:
    explicit RawClient(int port)
    {
        host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress to{};
        enet_address_set_host_ip(&to, "127.0.0.1");
        to.port = static_cast<enet_uint16>(port);
        server = enet_host_connect(host, &to, 1, 0);
    }
    ~RawClient() { enet_host_destroy(host); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void sendBytes(const std::vector<std::uint8_t>& bytes)
    {
        enet_peer_send(server, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host);
    }

    // Handles what has arrived: messages kept, connection state noted.
    void service()
    {
        ENetEvent event;
        while (enet_host_service(host, &event, 1) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) disconnected = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                received.push_back(decodeNetMessage(event.packet->data, event.packet->dataLength).message);
                enet_packet_destroy(event.packet);
            }
        }
    }

    bool connected = false;
    bool disconnected = false;
    std::vector<NetMessage> received;

private:
    ENetHost* host;
    ENetPeer* server;
};

}  // namespace

TEST(LockstepOverEnetTest, AMatchJoinedByNameHandsEverySeatTheSameCommands)
{
    std::ostringstream hostLog;
    std::ostringstream peerLog;
    LockstepHost host(0, setupOf(3, 1), 99, hostLog);
    // A name under localhost is the loopback address without asking the
    // resolver, which may not know it (this machine's hosts file names
    // localhost alone).
    LockstepPeer second(local("game.localhost", host.getPort()), peerLog);
    LockstepPeer third(local("127.0.0.1", host.getPort()), peerLog);
    ASSERT_TRUE(pump.until({&host, &second, &third}, [&] { return playing(second) && playing(third); }));
    // The host's own pings measured the round trips: a loopback's are a
    // turn or two at most, so the delay is two turns of slack and a little.
    EXPECT_GE(host.getInputDelay(), 2);
    EXPECT_EQ(second.getInputDelay(), host.getInputDelay());
    EXPECT_EQ(third.getSetup(), setupOf(3, 1));
    // ENet's own round trips, which the game's readout shows: on a fresh
    // link they start high and come down slowly.
    EXPECT_GT(second.getRoundTripMilliseconds(), 0);
    EXPECT_GT(host.getRoundTripMilliseconds(), 0);

    Seat a{&host}, b{&second}, c{&third};
    const long long turns = 2 * Lockstep::digestEvery + 7;
    ASSERT_TRUE(pump.playTurns({&a, &b, &c}, turns, digest));
    EXPECT_EQ(a.turns, b.turns);
    EXPECT_EQ(a.turns, c.turns);
    const int delay = host.getInputDelay();
    for (long long t = delay + 1; t <= turns; t++) {
        for (int s = 1; s <= 3; s++) ASSERT_EQ(a.turns[t - 1].at(s - 1), scripted(s, t)) << "turn " << t;
    }
    EXPECT_EQ(host.getPeersConnected(), 2);
    EXPECT_GT(host.getBytesSent(), static_cast<unsigned long long>(turns) * 2 * 7);
    EXPECT_GT(second.getBytesReceived(), static_cast<unsigned long long>(turns) * 7);
    EXPECT_EQ(hostLog.str(), "");
    EXPECT_EQ(peerLog.str(), "");
}

TEST(LockstepOverEnetTest, LeavingIsHeardAndLatePeersAreRefused)
{
    std::ostringstream hostLog;
    std::ostringstream peerLog;
    auto host = std::make_unique<LockstepHost>(0, setupOf(3, 0), 5, hostLog);
    LockstepPeer leaving(local("127.0.0.1", host->getPort()), peerLog);
    LockstepPeer staying(local("127.0.0.1", host->getPort()), peerLog);
    // Every seat plays along, so that nobody is dropped for silence however
    // slowly the test runs.
    const auto playAlong = [&] {
        for (Lockstep* s : std::vector<Lockstep*>{host.get(), &leaving, &staying}) {
            while (s->isTurnReady()) s->takeTurn(Command());
        }
    };
    ASSERT_TRUE(pump.until({host.get(), &leaving, &staying}, [&] { return playing(leaving) && playing(staying); }));
    LockstepPeer late(local("127.0.0.1", host->getPort()), peerLog);
    ASSERT_TRUE(pump.until({host.get(), &leaving, &staying, &late}, [&] {
        playAlong();
        return late.getState() == LockstepState::ended;
    }));
    EXPECT_EQ(late.getEndMessage(), "the host refused: no free seat");

    leaving.leave();
    bool told = false;
    ASSERT_TRUE(pump.until({host.get(), &staying}, [&] {
        playAlong();
        for (const std::string& text : staying.takeNotices()) told = told || text.find("seat 2 left") != std::string::npos;
        return told;
    }));

    host.reset();
    ASSERT_TRUE(pump.until({&staying}, [&] {
        while (staying.isTurnReady()) staying.takeTurn(Command());
        return staying.getState() == LockstepState::ended;
    }));
    EXPECT_EQ(staying.getEndMessage(), "the host ended the match");
}

TEST(LockstepOverEnetTest, APeerAtFaultIsDroppedNamingItsAddress)
{
    std::ostringstream hostLog;
    LockstepHost host(0, setupOf(2, 1), 5, hostLog);
    RawClient raw(host.getPort());
    ASSERT_TRUE(pump.until({&host}, [&] {
        raw.service();
        return raw.connected;
    }));
    raw.sendBytes(std::vector<std::uint8_t>(100, 0xee));
    ASSERT_TRUE(pump.until({&host}, [&] {
        raw.service();
        return raw.disconnected;
    }));
    ASSERT_FALSE(raw.received.empty());
    EXPECT_EQ(raw.received.back(), NetMessage::bye(ByeReason::protocolFault));
    EXPECT_EQ(hostLog.str().rfind("fusefight: dropped 127.0.0.1:", 0), 0u) << hostLog.str();
    EXPECT_NE(hostLog.str().find(": it sent no valid message (message of 100 bytes)"), std::string::npos)
        << hostLog.str();
}

// Connections from one address beyond the seats there are to join are
// turned away by the network itself, so that one machine cannot hold the
// room a friend elsewhere needs; those it already holds stay.
TEST(LockstepOverEnetTest, OneAddressHoldsNoMoreConnectionsThanThereAreSeatsToJoin)
{
    std::ostringstream hostLog;
    LockstepHost host(0, setupOf(seatCount, 0), 5, hostLog);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int k = 2; k <= seatCount; k++) held.push_back(std::make_unique<RawClient>(host.getPort()));
    const auto serviceHeld = [&] {
        bool all = true;
        for (const auto& raw : held) {
            raw->service();
            all = all && raw->connected;
        }
        return all;
    };
    ASSERT_TRUE(pump.until({&host}, serviceHeld));
    RawClient extra(host.getPort());
    ASSERT_TRUE(pump.until({&host}, [&] {
        serviceHeld();
        extra.service();
        return extra.disconnected;
    }));
    for (const auto& raw : held) EXPECT_FALSE(raw->disconnected);
    EXPECT_EQ(host.getPeersConnected(), seatCount - 1);
    EXPECT_EQ(host.getState(), LockstepState::waiting);
}

TEST(LockstepOverEnetTest, APortInUseIsRefusedNamingIt)
{
    std::ostringstream log;
    LockstepHost first(0, setupOf(2, 0), 5, log);
    const int port = first.getPort();
    try {
        LockstepHost second(port, setupOf(2, 0), 5, log);
        FAIL() << "a second match opened on port " << port;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open port " + std::to_string(port) + " for the match (is it in use?)");
    }
}
