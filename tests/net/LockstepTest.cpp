// LockstepTest.cpp -- hosts and peers in one process on the loopback address:
// the seats given out, every turn held alike everywhere, peers that leave or
// misbehave dropped with a reason while the others play on, boards that
// differ stopping the match, and a host at fault leaving a peer.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardDigest.h"
#include "LockstepHost.h"
#include "LockstepPeer.h"

namespace {

using Clock = std::chrono::steady_clock;

Command scripted(int seat, long long turn)
{
    Command c;
    c.x = static_cast<int>((turn / 7 + seat) % 3) - 1;
    c.y = static_cast<int>((turn / 5 + 2 * seat) % 3) - 1;
    c.bomb = (turn + seat) % 13 == 0;
    return c;
}

NetAddress local(int port)
{
    NetAddress address;
    address.host = "127.0.0.1";
    address.port = port;
    return address;
}

MatchSetup setupOf(int humans, int ais)
{
    MatchSetup setup;
    setup.humans = humans;
    setup.ais = ais;
    return setup;
}

// A seat of the match, the turns it was handed and the seats that left with
// each, by turn.
struct Seat {
    Lockstep* session;
    std::vector<std::vector<Command>> turns;
    std::map<long long, std::vector<int>> leftWith = {};
};

class RawClient;

class LockstepTest : public ::testing::Test {
protected:
    // Services every session until done() holds; false after five seconds.
    bool pumpUntil(const std::vector<Lockstep*>& sessions, const std::function<bool()>& done)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (Clock::now() > deadline) return false;
            for (Lockstep* s : sessions) s->service(1);
        }
        return true;
    }

    // Services the host until the raw client is connected to it.
    bool connects(LockstepHost& host, RawClient& raw);

    // Each seat plays the turns that have arrived, with its scripted commands,
    // until every seat has played `turns` of them.
    bool playTurns(std::vector<Seat*> seats, long long turns, const Board& board)
    {
        std::vector<Lockstep*> sessions;
        for (Seat* seat : seats) sessions.push_back(seat->session);
        return pumpUntil(sessions, [&] {
            bool all = true;
            for (Seat* seat : seats) {
                Lockstep& s = *seat->session;
                while (s.isTurnReady() && s.getTurnsPlayed() < turns) {
                    seat->turns.push_back(s.takeTurn(scripted(s.getSeat(), s.getTurnsPlayed() + 1 + s.getInputDelay())));
                    if (!s.getSeatsLeftWithTurn().empty()) seat->leftWith[s.getTurnsPlayed()] = s.getSeatsLeftWithTurn();
                    s.turnPlayed(boardDigestNumber(board));
                }
                all = all && s.getTurnsPlayed() >= turns;
            }
            return all;
        });
    }

    static bool playing(const Lockstep& s) { return s.getState() == LockstepState::playing; }

    std::ostringstream hostLog;
    std::ostringstream peerLog;
    Board board{2, 2, 1};
};

// A bare ENet connection that sends whatever bytes a test gives it.
class RawClient {
public:
    explicit RawClient(int port)
    {
        host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress to{};
        enet_address_set_host(&to, "127.0.0.1");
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
    void sendMessage(const NetMessage& m) { sendBytes(encodeNetMessage(m)); }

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
                // Answered as a peer would, so that the match can start.
                if (received.back().kind == NetMessageKind::ping && answersPings) {
                    sendMessage(NetMessage::pong(received.back().stamp));
                }
            }
        }
    }

    bool saidBye(ByeReason reason) const
    {
        for (const NetMessage& m : received) {
            if (m.kind == NetMessageKind::bye && m.reason == reason) return true;
        }
        return false;
    }

    bool connected = false;
    bool disconnected = false;
    bool answersPings = true;
    std::vector<NetMessage> received;

private:
    ENetHost* host;
    ENetPeer* server;
};

bool LockstepTest::connects(LockstepHost& host, RawClient& raw)
{
    return pumpUntil({&host}, [&] {
        raw.service();
        return raw.connected;
    });
}

}  // namespace

TEST_F(LockstepTest, EverySeatIsHandedTheSameCommandsForEveryTurn)
{
    LockstepHost host(0, setupOf(3, 1), 99, hostLog);
    LockstepPeer second(local(host.getPort()), peerLog);
    ASSERT_TRUE(pumpUntil({&host, &second}, [&] { return second.getState() == LockstepState::waiting; }));
    EXPECT_EQ(second.getSeat(), 2);
    EXPECT_EQ(host.getState(), LockstepState::waiting);
    LockstepPeer third(local(host.getPort()), peerLog);
    ASSERT_TRUE(pumpUntil({&host, &second, &third}, [&] { return playing(second) && playing(third); }));

    for (const Lockstep* s : std::vector<const Lockstep*>{&host, &second, &third}) {
        EXPECT_EQ(s->getSetup(), setupOf(3, 1));
        EXPECT_EQ(s->getSeed(), 99u);
        EXPECT_EQ(s->getInputDelay(), host.getInputDelay());
    }
    EXPECT_EQ(third.getSeat(), 3);
    Seat a{&host, {}}, b{&second, {}}, c{&third, {}};
    const long long turns = 3 * Lockstep::digestEvery + 7;
    ASSERT_TRUE(playTurns({&a, &b, &c}, turns, board));
    EXPECT_EQ(a.turns, b.turns);
    EXPECT_EQ(a.turns, c.turns);
    const int delay = host.getInputDelay();
    ASSERT_GE(delay, 2);
    // Nobody has commanded the first turns; from then on each seat's command
    // acts the input delay after it was given.
    for (long long t = 1; t <= turns; t++) {
        for (int s = 1; s <= 3; s++) {
            const Command expected = t <= delay ? Command() : scripted(s, t);
            ASSERT_EQ(a.turns[t - 1].at(s - 1), expected) << "turn " << t << " seat " << s;
        }
    }
    EXPECT_EQ(host.getState(), LockstepState::playing);
    EXPECT_EQ(hostLog.str(), "");
}

TEST_F(LockstepTest, AnEarlyStartClosesUpTheSeatsAndGivesTheRestToComputers)
{
    LockstepHost host(0, setupOf(4, 0), 5, hostLog);
    LockstepPeer leaving(local(host.getPort()), peerLog);
    ASSERT_TRUE(pumpUntil({&host, &leaving}, [&] { return leaving.getState() == LockstepState::waiting; }));
    LockstepPeer staying(local(host.getPort()), peerLog);
    ASSERT_TRUE(pumpUntil({&host, &leaving, &staying}, [&] { return staying.getTakenSeats() == 0b111u; }));
    EXPECT_EQ(staying.getSeat(), 3);
    leaving.leave();
    ASSERT_TRUE(pumpUntil({&host, &staying}, [&] { return host.getTakenSeats() == 0b101u; }));
    host.startNow();
    ASSERT_TRUE(pumpUntil({&host, &staying}, [&] { return playing(staying); }));
    EXPECT_EQ(staying.getSeat(), 2);
    EXPECT_EQ(staying.getSetup(), setupOf(2, 2));
    EXPECT_EQ(host.getSetup(), setupOf(2, 2));
    Seat a{&host, {}}, b{&staying, {}};
    ASSERT_TRUE(playTurns({&a, &b}, 20, board));
    EXPECT_EQ(a.turns, b.turns);
}

TEST_F(LockstepTest, APeerThatLeavesStandsStillAndLeavesWithTheSameTurnEverywhere)
{
    LockstepHost host(0, setupOf(3, 0), 5, hostLog);
    LockstepPeer second(local(host.getPort()), peerLog);
    LockstepPeer third(local(host.getPort()), peerLog);
    ASSERT_TRUE(pumpUntil({&host, &second, &third}, [&] { return playing(second) && playing(third); }));
    Seat a{&host, {}}, b{&second, {}}, c{&third, {}};
    ASSERT_TRUE(playTurns({&a, &b, &c}, 60, board));
    const int gone = second.getSeat();
    second.leave();
    EXPECT_EQ(second.getState(), LockstepState::ended);
    ASSERT_TRUE(playTurns({&a, &c}, 200, board));
    EXPECT_EQ(a.turns, c.turns);
    // Its commands already relayed still count; every later turn it stands.
    const long long lastCommanded = 60 + host.getInputDelay();
    EXPECT_EQ(a.turns[lastCommanded - 1][gone - 1], scripted(gone, lastCommanded));
    for (long long t = lastCommanded + 1; t <= 200; t++) ASSERT_EQ(a.turns[t - 1][gone - 1], Command()) << t;
    // It leaves with the first turn relayed without it, on every machine
    // alike, so that each hands the seat to the computer after that turn.
    ASSERT_EQ(a.leftWith.size(), 1u);
    EXPECT_EQ(a.leftWith, c.leftWith);
    const long long leftWith = a.leftWith.begin()->first;
    EXPECT_EQ(a.leftWith.begin()->second, std::vector<int>{gone});
    EXPECT_GT(leftWith, 60);
    for (long long t = leftWith; t <= 200; t++) ASSERT_EQ(a.turns[t - 1][gone - 1], Command()) << t;
    bool told = false;
    for (const std::string& text : third.takeNotices()) told = told || text.find("seat 2 left") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(LockstepTest, BoardsThatDifferStopTheMatchEverywhereAtThatTurn)
{
    LockstepHost host(0, setupOf(2, 2), 5, hostLog);
    LockstepPeer peer(local(host.getPort()), peerLog);
    ASSERT_TRUE(pumpUntil({&host, &peer}, [&] { return playing(peer); }));
    const Board other(2, 2, 2);
    Seat a{&host, {}};
    Seat b{&peer, {}};
    // The peer's board parts from the host's after the first comparison.
    ASSERT_TRUE(playTurns({&a, &b}, Lockstep::digestEvery, board));
    ASSERT_TRUE(pumpUntil({&host, &peer}, [&] {
        for (Seat* seat : {&a, &b}) {
            Lockstep& s = *seat->session;
            while (s.isTurnReady()) {
                s.takeTurn(Command());
                s.turnPlayed(boardDigestNumber(seat == &a ? board : other));
            }
        }
        return host.getState() == LockstepState::ended && peer.getState() == LockstepState::ended;
    }));
    const long long turn = 2 * Lockstep::digestEvery;
    EXPECT_EQ(host.getEndMessage(), "out of sync at turn " + std::to_string(turn));
    EXPECT_EQ(peer.getEndMessage(), host.getEndMessage());
    EXPECT_EQ(peer.getOutOfSyncTurn(), turn);
    EXPECT_FALSE(host.isTurnReady());
}

TEST_F(LockstepTest, TheHostLeavingEndsTheMatchForItsPeersAndLatePeersAreRefused)
{
    auto host = std::make_unique<LockstepHost>(0, setupOf(2, 0), 5, hostLog);
    LockstepPeer peer(local(host->getPort()), peerLog);
    ASSERT_TRUE(pumpUntil({host.get(), &peer}, [&] { return playing(peer); }));
    LockstepPeer late(local(host->getPort()), peerLog);
    ASSERT_TRUE(pumpUntil({host.get(), &peer, &late}, [&] { return late.getState() == LockstepState::ended; }));
    EXPECT_EQ(late.getEndMessage(), "the host refused: no free seat");
    EXPECT_NE(hostLog.str().find("found no free seat"), std::string::npos);
    host.reset();
    ASSERT_TRUE(pumpUntil({&peer}, [&] { return peer.getState() == LockstepState::ended; }));
    EXPECT_EQ(peer.getEndMessage(), "the host ended the match");
}

TEST_F(LockstepTest, NobodyAtTheAddressEndsTheJoiningWithAReason)
{
    int port = 0;
    {
        LockstepHost gone(0, setupOf(2, 0), 5, hostLog);
        port = gone.getPort();
    }
    LockstepPeer peer(local(port), peerLog);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(LockstepPeer::connectLimitMilliseconds / 1000 + 5);
    while (peer.getState() != LockstepState::ended && Clock::now() < deadline) peer.service(10);
    EXPECT_EQ(peer.getEndMessage().rfind("could not reach a match at 127.0.0.1:", 0) == 0 ||
                  peer.getEndMessage().rfind("no match answered at 127.0.0.1:", 0) == 0,
              true)
        << peer.getEndMessage();
}

// Whatever a peer sends that the protocol does not allow drops it with a
// reason in the host's log, tells it why, and leaves the match to the others.
TEST_F(LockstepTest, PeersAtFaultAreDroppedWithAReason)
{
    const std::vector<std::uint8_t> hello = encodeNetMessage(NetMessage::hello());
    NetMessage otherVersion = NetMessage::hello();
    otherVersion.version = NetMessage::protocolVersion + 1;
    const struct {
        std::string name;
        // Sent after the hello and the match's start; empty: no hello either.
        bool greets;
        std::vector<std::uint8_t> bytes;
        ByeReason reason;
        std::string logged;
    } cases[] = {
        {"garbage", false, std::vector<std::uint8_t>(100, 0xee), ByeReason::protocolFault,
         "sent no valid message (message of 100 bytes)"},
        {"another version", false, encodeNetMessage(otherVersion), ByeReason::wrongVersion,
         "speaks version 3 of the protocol, not 2"},
        {"no hello", false, encodeNetMessage(NetMessage::command(3, 2, Command())), ByeReason::protocolFault,
         "sent a command message before saying hello"},
        {"another seat", true, encodeNetMessage(NetMessage::command(0, 1, Command())), ByeReason::protocolFault,
         "commanded seat 1, not its own seat 2"},
        {"a turn skipped", true, encodeNetMessage(NetMessage::command(1, 2, Command())), ByeReason::protocolFault,
         "where turn"},
        {"a host's message", true, encodeNetMessage(NetMessage::turn(1, {Command(), Command()})),
         ByeReason::protocolFault, "sent a turn message out of turn"},
        {"a digest of the future", true, encodeNetMessage(NetMessage::digest(5000, 1)), ByeReason::protocolFault,
         "board digest for turn 5000"},
        {"a second hello", true, hello, ByeReason::protocolFault, "sent a hello message out of turn"},
        {"a pong for no ping", true, encodeNetMessage(NetMessage::pong(123456)), ByeReason::protocolFault,
         "answered a ping that was never sent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hostLog.str("");
        LockstepHost host(0, setupOf(2, 1), 5, hostLog);
        RawClient raw(host.getPort());
        ASSERT_TRUE(connects(host, raw));
        std::vector<std::uint8_t> bytes = c.bytes;
        if (c.greets) {
            raw.sendBytes(hello);
            ASSERT_TRUE(pumpUntil({&host}, [&] {
                raw.service();
                return playing(host);
            }));
            // The command test's turn: the first one a peer owes.
            if (bytes == encodeNetMessage(NetMessage::command(0, 1, Command()))) {
                bytes = encodeNetMessage(NetMessage::command(host.getInputDelay() + 1, 1, Command()));
            }
        }
        raw.sendBytes(bytes);
        ASSERT_TRUE(pumpUntil({&host}, [&] {
            raw.service();
            return raw.disconnected;
        }));
        EXPECT_TRUE(raw.saidBye(c.reason));
        EXPECT_NE(hostLog.str().find("fusefight: dropped 127.0.0.1:"), std::string::npos) << hostLog.str();
        EXPECT_NE(hostLog.str().find(c.logged), std::string::npos) << hostLog.str();
        EXPECT_NE(host.getState(), LockstepState::ended);
    }
}

TEST_F(LockstepTest, TheInputDelayWaitsForEveryRoundTripAndAPeerThatNeverAnswersIsDropped)
{
    LockstepHost host(0, setupOf(2, 1), 5, hostLog);
    RawClient raw(host.getPort());
    raw.answersPings = false;
    ASSERT_TRUE(connects(host, raw));
    raw.sendMessage(NetMessage::hello());
    // Every seat is taken, but the match cannot start before the round trip
    // to the new peer is known.
    ASSERT_TRUE(pumpUntil({&host}, [&] {
        raw.service();
        return host.getTakenSeats() == 0b11u;
    }));
    for (int k = 0; k < 100; k++) {
        raw.service();
        host.service(1);
    }
    EXPECT_EQ(host.getState(), LockstepState::waiting);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(LockstepHost::helloLimitMilliseconds / 1000 + 3);
    while (!raw.disconnected && Clock::now() < deadline) {
        raw.service();
        host.service(1);
    }
    EXPECT_TRUE(raw.saidBye(ByeReason::silent));
    EXPECT_NE(hostLog.str().find("answered no ping"), std::string::npos) << hostLog.str();
    // The start goes ahead, a computer combatant in the seat left free.
    EXPECT_EQ(host.getState(), LockstepState::playing);
    EXPECT_EQ(host.getSetup(), setupOf(1, 2));
}

TEST_F(LockstepTest, APeerThatSendsNoCommandsIsDroppedAndTheHostPlaysOn)
{
    LockstepHost host(0, setupOf(2, 1), 5, hostLog);
    RawClient raw(host.getPort());
    ASSERT_TRUE(connects(host, raw));
    raw.sendMessage(NetMessage::hello());
    ASSERT_TRUE(pumpUntil({&host}, [&] {
        raw.service();
        return playing(host);
    }));
    // Connected, answering the network library, but commanding nothing: the
    // host plays the turns nobody had to command, then waits.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(Lockstep::silenceLimitMilliseconds / 1000 + 3);
    const auto dropped = [&] { return hostLog.str().find("dropped") != std::string::npos; };
    while (!dropped() && Clock::now() < deadline) {
        raw.service();
        host.service(1);
        if (dropped()) break;
        while (host.isTurnReady()) host.takeTurn(scripted(1, host.getTurnsPlayed() + 1 + host.getInputDelay()));
    }
    ASSERT_TRUE(dropped());
    EXPECT_EQ(host.getTurnsPlayed(), host.getInputDelay());
    ASSERT_TRUE(pumpUntil({&host}, [&] {
        raw.service();
        return raw.disconnected;
    }));
    EXPECT_TRUE(raw.saidBye(ByeReason::silent));
    EXPECT_NE(hostLog.str().find("(seat 2): it sent no command for too long"), std::string::npos) << hostLog.str();
    Seat alone{&host, {}};
    ASSERT_TRUE(playTurns({&alone}, 40, board));
    for (const std::vector<Command>& turn : alone.turns) EXPECT_EQ(turn.at(1), Command());
}

// A bare ENet host that welcomes and starts the peer properly (seat 2 of 3
// people), then sends what a host never does.
TEST_F(LockstepTest, AHostAtFaultIsLeft)
{
    const std::vector<Command> still(3);
    const struct {
        std::string name;
        std::vector<NetMessage> after;
        std::string ended;
    } cases[] = {
        {"a turn skipped", {NetMessage::turn(2, still)}, "the host sent turn 2 where turn 1 was due"},
        {"its own seat leaving", {NetMessage::seatLeft(2, 1)}, "the host sent a seat leaving out of turn"},
        {"no person's seat leaving", {NetMessage::seatLeft(4, 1)}, "the host sent a seat leaving out of turn"},
        {"a seat leaving with another turn than the next",
         {NetMessage::turn(1, still), NetMessage::seatLeft(3, 3)},
         "the host sent a seat leaving out of turn"},
        {"a seat leaving twice",
         {NetMessage::seatLeft(3, 1), NetMessage::turn(1, still), NetMessage::seatLeft(3, 2)},
         "the host sent a seat leaving out of turn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ENetAddress address{};
        address.host = ENET_HOST_ANY;
        address.port = 0;
        ENetHost* fake = enet_host_create(&address, 2, 1, 0, 0);
        ASSERT_NE(fake, nullptr);
        LockstepPeer peer(local(fake->address.port), peerLog);
        auto sendTo = [&](ENetPeer* to, const NetMessage& m) {
            const std::vector<std::uint8_t> bytes = encodeNetMessage(m);
            enet_peer_send(to, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
            enet_host_flush(fake);
        };
        bool sawFault = false;
        const bool ended = pumpUntil({&peer}, [&] {
            ENetEvent event;
            while (enet_host_service(fake, &event, 1) > 0) {
                if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                const NetMessage m = decodeNetMessage(event.packet->data, event.packet->dataLength).message;
                enet_packet_destroy(event.packet);
                if (m.kind == NetMessageKind::hello) {
                    sendTo(event.peer, NetMessage::welcome(2, 3));
                    sendTo(event.peer, NetMessage::start(1, 3, 0, 0, 3, 2));
                    for (const NetMessage& next : c.after) sendTo(event.peer, next);
                }
                sawFault = sawFault || (m.kind == NetMessageKind::bye && m.reason == ByeReason::protocolFault);
            }
            return peer.getState() == LockstepState::ended && sawFault;
        });
        enet_host_destroy(fake);
        ASSERT_TRUE(ended);
        EXPECT_EQ(peer.getEndMessage(), c.ended);
        EXPECT_EQ(peer.getTurnsPlayed(), 0);
    }
}

TEST_F(LockstepTest, APortInUseIsRefusedNamingIt)
{
    LockstepHost first(0, setupOf(2, 0), 5, hostLog);
    const int port = first.getPort();
    try {
        LockstepHost second(port, setupOf(2, 0), 5, hostLog);
        FAIL() << "a second match opened on port " << port;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open port " + std::to_string(port) + " for the match (is it in use?)");
    }
}
