// LockstepTest.cpp -- hosts and peers on a network in memory, with a clock
// moved by hand: the seats given out, every turn held alike everywhere, the
// input delay chosen from the round trips, peers that leave, misbehave or
// fall silent dropped with a reason while the others play on, boards that
// differ stopping the match, and a host at fault leaving a peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LockstepHost.h"
#include "LockstepPeer.h"
#include "LoopbackNetwork.h"
#include "SessionPump.h"

namespace {

// Nothing on this network waits: a test that needs more rounds than this is
// stuck.
const SessionPump pump(10000, 0, std::chrono::seconds(60));

constexpr std::uint64_t digest = 0x1234;

bool playing(const Lockstep& s) { return s.getState() == LockstepState::playing; }

NetAddress addressOf(int port)
{
    NetAddress address;
    address.host = "localhost";
    address.port = port;
    return address;
}

// A machine that speaks bytes as a test gives them and keeps what it is
// sent: a peer that does as it likes, or a host that does.
class RawMachine : private NetLinkEvents {
public:
    RawMachine(std::unique_ptr<LoopbackTransport> over, const NetClock& reading)
        : transport(std::move(over)), clock(reading)
    {
    }

    int port() const { return transport->port(); }
    void connect(int to) { link = transport->connect(addressOf(to)); }
    void sendBytes(const std::vector<std::uint8_t>& bytes) { transport->send(link, bytes); }
    // Sealed with the secret of the welcome, once one was given either way.
    void sendSealedBytes(const std::vector<std::uint8_t>& bytes)
    {
        sendBytes(welcomed ? sealNetBytes(bytes, secret) : bytes);
    }
    void sendMessage(const NetMessage& m)
    {
        sendSealedBytes(encodeNetMessage(m));
        if (m.kind == NetMessageKind::welcome) learnSecret(m.secret);
    }
    // Handles what has arrived; answers pings as they are due.
    void service()
    {
        while (transport->deliverNext(0, *this)) {
        }
        while (!pings.empty() && !roundTrips.empty() && clock.now() >= pings.front().second + roundTrips.front()) {
            sendMessage(NetMessage::pong(pings.front().first));
            pings.pop_front();
            roundTrips.pop_front();
            answered++;
        }
    }
    bool saidBye(ByeReason reason) const
    {
        return std::any_of(received.begin(), received.end(),
                           [&](const NetMessage& m) { return m.kind == NetMessageKind::bye && m.reason == reason; });
    }
    // Answers the next pings, in their order, each this long after it came;
    // the pings after those go unanswered.
    void answerPingsAfter(std::vector<int> milliseconds)
    {
        for (int ms : milliseconds) roundTrips.emplace_back(ms);
    }

    bool connected = false;
    bool disconnected = false;
    int answered = 0;
    std::vector<NetMessage> received;

private:
    void linkOpened(NetLink opened) override
    {
        link = opened;
        connected = true;
    }
    void bytesArrived(NetLink, const std::uint8_t* bytes, std::size_t size) override
    {
        received.push_back(welcomed ? decodeSealedNetMessage(bytes, size, secret).message
                                    : decodeNetMessage(bytes, size).message);
        if (received.back().kind == NetMessageKind::welcome) learnSecret(received.back().secret);
        if (received.back().kind == NetMessageKind::ping) pings.emplace_back(received.back().stamp, clock.now());
    }
    void linkClosed(NetLink) override { disconnected = true; }
    void learnSecret(std::uint64_t given)
    {
        secret = given;
        welcomed = true;
    }

    std::unique_ptr<LoopbackTransport> transport;
    bool welcomed = false;
    std::uint64_t secret = 0;
    const NetClock& clock;
    NetLink link = 0;
    // The pings not answered yet, with when each came.
    std::deque<std::pair<std::uint32_t, NetClock::time_point>> pings;
    std::deque<std::chrono::milliseconds> roundTrips;
};

class LockstepTest : public ::testing::Test {
protected:
    std::unique_ptr<LockstepHost> openHost(const MatchSetup& setup, unsigned int seed = 5)
    {
        return std::make_unique<LockstepHost>(network.listen(), clock, setup, seed, hostLog);
    }
    std::unique_ptr<LockstepPeer> join(int port)
    {
        return std::make_unique<LockstepPeer>(network.client(), clock, addressOf(port), peerLog);
    }
    std::unique_ptr<RawMachine> rawPeer(int port, bool answersPings = true)
    {
        auto raw = std::make_unique<RawMachine>(network.client(), clock);
        if (answersPings) raw->answerPingsAfter(std::vector<int>(1000, 0));
        raw->connect(port);
        return raw;
    }
    // Services the host and the raw machines until done() holds.
    bool pumpWith(LockstepHost& host, const std::vector<RawMachine*>& raws, const std::function<bool()>& done)
    {
        return pump.until({&host}, [&] {
            for (RawMachine* raw : raws) raw->service();
            return done();
        });
    }
    // The host and the raw machines serviced until every message sent has
    // been answered, as far as the clock allows.
    static void settle(LockstepHost& host, const std::vector<RawMachine*>& raws)
    {
        for (int round = 0; round < 4; round++) {
            for (RawMachine* raw : raws) raw->service();
            host.service(0);
        }
    }
    // A raw peer that has said hello and been given its seat, and answers no
    // ping until told to.
    std::unique_ptr<RawMachine> seatedMutePeer(LockstepHost& host)
    {
        auto raw = rawPeer(host.getPort(), false);
        raw->sendMessage(NetMessage::hello());
        const auto welcomed = [&] {
            return std::any_of(raw->received.begin(), raw->received.end(),
                               [](const NetMessage& m) { return m.kind == NetMessageKind::welcome; });
        };
        EXPECT_TRUE(pumpWith(host, {raw.get()}, welcomed));
        return raw;
    }

    HandClock clock;
    LoopbackNetwork network;
    std::ostringstream hostLog;
    std::ostringstream peerLog;
};

}  // namespace

TEST_F(LockstepTest, EverySeatIsHandedTheSameCommandsForEveryTurn)
{
    const auto host = openHost(setupOf(3, 1), 99);
    const auto second = join(host->getPort());
    ASSERT_TRUE(pump.until({host.get(), second.get()}, [&] { return second->getState() == LockstepState::waiting; }));
    EXPECT_EQ(second->getSeat(), 2);
    EXPECT_EQ(host->getState(), LockstepState::waiting);
    const auto third = join(host->getPort());
    ASSERT_TRUE(pump.until({host.get(), second.get(), third.get()}, [&] { return playing(*second) && playing(*third); }));

    for (const Lockstep* s : std::vector<const Lockstep*>{host.get(), second.get(), third.get()}) {
        EXPECT_EQ(s->getSetup(), setupOf(3, 1));
        EXPECT_EQ(s->getSeed(), 99u);
        // No time passes on this network: two turns of slack and no more.
        EXPECT_EQ(s->getInputDelay(), 2);
    }
    EXPECT_EQ(third->getSeat(), 3);
    Seat a{host.get()}, b{second.get()}, c{third.get()};
    const long long turns = 3 * Lockstep::digestEvery + 7;
    ASSERT_TRUE(pump.playTurns({&a, &b, &c}, turns, digest));
    EXPECT_EQ(a.turns, b.turns);
    EXPECT_EQ(a.turns, c.turns);
    // Nobody has commanded the first turns; from then on each seat's command
    // acts the input delay after it was given.
    const int delay = host->getInputDelay();
    for (long long t = 1; t <= turns; t++) {
        for (int s = 1; s <= 3; s++) {
            const Command expected = t <= delay ? Command() : scripted(s, t);
            ASSERT_EQ(a.turns[t - 1].at(s - 1), expected) << "turn " << t << " seat " << s;
        }
    }
    EXPECT_EQ(host->getState(), LockstepState::playing);
    EXPECT_EQ(hostLog.str(), "");
}

TEST_F(LockstepTest, AnEarlyStartClosesUpTheSeatsAndGivesTheRestToComputers)
{
    const auto host = openHost(setupOf(4, 0));
    const auto leaving = join(host->getPort());
    ASSERT_TRUE(pump.until({host.get(), leaving.get()}, [&] { return leaving->getState() == LockstepState::waiting; }));
    const auto staying = join(host->getPort());
    ASSERT_TRUE(pump.until({host.get(), leaving.get(), staying.get()}, [&] { return staying->getTakenSeats() == 0b111u; }));
    EXPECT_EQ(staying->getSeat(), 3);
    leaving->leave();
    ASSERT_TRUE(pump.until({host.get(), staying.get()}, [&] { return host->getTakenSeats() == 0b101u; }));
    EXPECT_EQ(staying->getTakenSeats(), 0b101u);
    host->startNow();
    ASSERT_TRUE(pump.until({host.get(), staying.get()}, [&] { return playing(*staying); }));
    EXPECT_EQ(staying->getSeat(), 2);
    EXPECT_EQ(staying->getSetup(), setupOf(2, 2));
    EXPECT_EQ(host->getSetup(), setupOf(2, 2));
    Seat a{host.get()}, b{staying.get()};
    ASSERT_TRUE(pump.playTurns({&a, &b}, 20, digest));
    EXPECT_EQ(a.turns, b.turns);
}

TEST_F(LockstepTest, APeerThatLeavesStandsStillAndLeavesWithTheSameTurnEverywhere)
{
    const auto host = openHost(setupOf(3, 0));
    const auto second = join(host->getPort());
    const auto third = join(host->getPort());
    ASSERT_TRUE(pump.until({host.get(), second.get(), third.get()}, [&] { return playing(*second) && playing(*third); }));
    Seat a{host.get()}, b{second.get()}, c{third.get()};
    ASSERT_TRUE(pump.playTurns({&a, &b, &c}, 60, digest));
    const int gone = second->getSeat();
    second->leave();
    EXPECT_EQ(second->getState(), LockstepState::ended);
    EXPECT_EQ(second->getEndMessage(), "you left the match");
    ASSERT_TRUE(pump.playTurns({&a, &c}, 200, digest));
    EXPECT_EQ(a.turns, c.turns);
    // Its commands already relayed still count; every later turn it stands.
    const long long lastCommanded = 60 + host->getInputDelay();
    EXPECT_EQ(a.turns[lastCommanded - 1][gone - 1], scripted(gone, lastCommanded));
    for (long long t = lastCommanded + 1; t <= 200; t++) ASSERT_EQ(a.turns[t - 1][gone - 1], Command()) << t;
    // It leaves with the first turn relayed without it, on every machine
    // alike, so that each hands the seat to the computer after that turn.
    ASSERT_EQ(a.leftWith.size(), 1u);
    EXPECT_EQ(a.leftWith, c.leftWith);
    EXPECT_EQ(a.leftWith.begin()->first, lastCommanded + 1);
    EXPECT_EQ(a.leftWith.begin()->second, std::vector<int>{gone});
    bool told = false;
    for (const std::string& text : third->takeNotices()) told = told || text.find("seat 2 left") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(LockstepTest, BoardsThatDifferStopTheMatchEverywhereAtThatTurn)
{
    const auto host = openHost(setupOf(2, 2));
    const auto peer = join(host->getPort());
    ASSERT_TRUE(pump.until({host.get(), peer.get()}, [&] { return playing(*peer); }));
    Seat a{host.get()};
    Seat b{peer.get()};
    // The peer's board parts from the host's after the first comparison.
    ASSERT_TRUE(pump.playTurns({&a, &b}, Lockstep::digestEvery, digest));
    ASSERT_TRUE(pump.until({host.get(), peer.get()}, [&] {
        for (Seat* seat : {&a, &b}) {
            Lockstep& s = *seat->session;
            while (s.isTurnReady()) {
                s.takeTurn(Command());
                s.turnPlayed(seat == &a ? digest : digest + 1);
            }
        }
        return host->getState() == LockstepState::ended && peer->getState() == LockstepState::ended;
    }));
    const long long turn = 2 * Lockstep::digestEvery;
    EXPECT_EQ(host->getEndMessage(), "out of sync at turn " + std::to_string(turn));
    EXPECT_EQ(peer->getEndMessage(), host->getEndMessage());
    EXPECT_EQ(peer->getOutOfSyncTurn(), turn);
    EXPECT_FALSE(host->isTurnReady());
    EXPECT_NE(hostLog.str().find("the board of seat 2 differs from the host's at turn 100"), std::string::npos)
        << hostLog.str();
}

// A stranger who writes a machine's address on its datagrams cannot read the
// secret of that machine's connection: whatever it forges, with no secret or
// a wrong one, to the host or to a peer, is ignored and counted, and nobody
// is dropped for it. The match plays on alike everywhere.
TEST_F(LockstepTest, ForgedMessagesAreIgnoredByHostAndPeersAndTheMatchPlaysOn)
{
    auto listening = network.listen();
    LoopbackTransport& atHost = *listening;
    LockstepHost host(std::move(listening), clock, setupOf(3, 0), 5, hostLog);
    auto toSecond = network.client();
    auto toThird = network.client();
    LoopbackTransport& atSecond = *toSecond;
    LoopbackTransport& atThird = *toThird;
    LockstepPeer second(std::move(toSecond), clock, addressOf(host.getPort()), peerLog);
    LockstepPeer third(std::move(toThird), clock, addressOf(host.getPort()), peerLog);
    ASSERT_TRUE(pump.until({&host, &second, &third}, [&] { return playing(second) && playing(third); }));
    Seat a{&host}, b{&second}, c{&third};
    ASSERT_TRUE(pump.playTurns({&a, &b, &c}, 60, digest));

    // What would end, freeze or stall the match if it were believed.
    const std::vector<NetMessage> asPeers = {
        NetMessage::digest(Lockstep::digestEvery, digest + 1), NetMessage::bye(ByeReason::quit),
        NetMessage::command(61 + host.getInputDelay(), 2, Command()), NetMessage::pong(1)};
    const std::vector<NetMessage> asHost = {
        NetMessage::outOfSync(Lockstep::digestEvery, false), NetMessage::outOfSync(Lockstep::digestEvery, true),
        NetMessage::bye(ByeReason::hostEnded), NetMessage::seatLeft(3, 70), NetMessage::turn(70, {{}, {}, {}})};
    const std::vector<std::function<std::vector<std::uint8_t>(const NetMessage&)>> seals = {
        [](const NetMessage& m) { return encodeNetMessage(m); },
        [](const NetMessage& m) { return encodeSealedNetMessage(m, 0x5eed5eed5eed5eedull); },
    };
    for (const auto& seal : seals) {
        for (const NetMessage& m : asPeers) atHost.forgeOnEveryLink(seal(m));
        for (const NetMessage& m : asHost) {
            atSecond.forgeOnEveryLink(seal(m));
            atThird.forgeOnEveryLink(seal(m));
        }
    }
    ASSERT_TRUE(pump.playTurns({&a, &b, &c}, 4 * Lockstep::digestEvery, digest));
    EXPECT_EQ(a.turns, b.turns);
    EXPECT_EQ(a.turns, c.turns);
    EXPECT_TRUE(a.leftWith.empty());
    for (const Lockstep* s : std::vector<const Lockstep*>{&host, &second, &third}) EXPECT_TRUE(playing(*s));
    EXPECT_EQ(host.getForgeriesIgnored(), 2 * 2 * asPeers.size());
    EXPECT_EQ(second.getForgeriesIgnored(), 2 * asHost.size());
    EXPECT_EQ(third.getForgeriesIgnored(), 2 * asHost.size());
    EXPECT_EQ(host.getPeersConnected(), 2);
    EXPECT_EQ(hostLog.str(), "");
    EXPECT_EQ(peerLog.str(), "");
}

// A peer whose board alone parted from the host's is dropped, telling it
// why, and its seat goes to a computer combatant as for a person who left;
// the host and the others play on, alike. Only when no peer's board is the
// host's does the host stop the match everywhere: it cannot tell who parted.
TEST_F(LockstepTest, APeerWhoseBoardAlonePartedIsDroppedAndTheOthersPlayOn)
{
    const long long parting = 2 * Lockstep::digestEvery;
    const struct {
        std::string name;
        int humans;
        std::vector<int> differing;
        bool stops;
    } cases[] = {
        {"one of two peers", 3, {2}, false},
        {"two of three peers", 4, {2, 4}, false},
        {"every peer, alike among themselves", 3, {2, 3}, true},
        {"every peer, each its own way", 4, {2, 3, 4}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hostLog.str("");
        const auto host = openHost(setupOf(c.humans, 0));
        std::vector<std::unique_ptr<LockstepPeer>> peers;
        for (int k = 2; k <= c.humans; k++) peers.push_back(join(host->getPort()));
        std::vector<Lockstep*> sessions{host.get()};
        for (const auto& p : peers) sessions.push_back(p.get());
        ASSERT_TRUE(pump.until(sessions, [&] { return std::all_of(sessions.begin(), sessions.end(), [](Lockstep* s) {
            return playing(*s);
        }); }));
        std::vector<Seat> seats;
        for (Lockstep* s : sessions) seats.push_back(Seat{s});
        std::vector<Seat*> all;
        for (Seat& s : seats) all.push_back(&s);
        const auto isDiffering = [&](const Lockstep& s) {
            return std::find(c.differing.begin(), c.differing.end(), s.getSeat()) != c.differing.end();
        };
        // Each differing board parts at the second comparison, in a way of
        // its own or the same for all.
        const auto digestOf = [&](const Lockstep& s) {
            if (!isDiffering(s) || s.getTurnsPlayed() < parting) return digest;
            return c.humans == 4 && c.stops ? digest + static_cast<std::uint64_t>(s.getSeat()) : digest + 1;
        };
        ASSERT_TRUE(pump.playTurns(all, parting, digestOf));
        ASSERT_TRUE(pump.until(sessions, [&] {
            return std::all_of(sessions.begin(), sessions.end(), [&](Lockstep* s) {
                return (s->getState() == LockstepState::ended) == (c.stops || isDiffering(*s));
            });
        }));
        const std::string outOfSync = "out of sync at turn " + std::to_string(parting);
        for (Lockstep* s : sessions) {
            if (c.stops) {
                EXPECT_EQ(s->getEndMessage(), outOfSync);
            } else if (isDiffering(*s)) {
                EXPECT_EQ(s->getEndMessage(), outOfSync + ": this machine parted from the host");
                EXPECT_EQ(s->getOutOfSyncTurn(), parting);
            }
        }
        for (int seat : c.differing) {
            EXPECT_NE(hostLog.str().find("the board of seat " + std::to_string(seat) + " differs from the host's at turn " +
                                         std::to_string(parting)),
                      std::string::npos)
                << hostLog.str();
        }
        if (c.stops) continue;
        EXPECT_NE(hostLog.str().find("it parted from the host's board at turn " + std::to_string(parting)),
                  std::string::npos)
            << hostLog.str();
        std::vector<Seat*> staying;
        for (Seat* s : all) {
            if (!isDiffering(*s->session)) staying.push_back(s);
        }
        ASSERT_TRUE(pump.playTurns(staying, 5 * Lockstep::digestEvery, digestOf));
        for (Seat* s : staying) {
            EXPECT_TRUE(playing(*s->session));
            EXPECT_EQ(s->turns, staying.front()->turns);
            EXPECT_EQ(s->leftWith, staying.front()->leftWith);
        }
        // Every parted seat leaves with a turn, as a person who left does.
        std::vector<int> left;
        for (const auto& [turn, seatsLeft] : staying.front()->leftWith) left.insert(left.end(), seatsLeft.begin(), seatsLeft.end());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.differing);
    }
}

// A connection that takes the last free seat and goes again, by saying
// goodbye or before answering its first ping, leaves the seat free and the
// host waiting: nothing starts without every seat held or the host's word.
// A friend who comes next gets the seat.
TEST_F(LockstepTest, ALastSeatTakenAndLeftAgainStartsNothing)
{
    const struct {
        std::string name;
        bool saysBye;
    } cases[] = {
        {"hello, then bye", true},
        {"hello, then gone before its first pong", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto host = openHost(setupOf(3, 0));
        const auto first = join(host->getPort());
        ASSERT_TRUE(pump.until({host.get(), first.get()}, [&] { return first->getState() == LockstepState::waiting; }));
        auto passing = seatedMutePeer(*host);
        EXPECT_EQ(host->getTakenSeats(), 0b111u);
        if (c.saysBye) {
            passing->sendMessage(NetMessage::bye(ByeReason::quit));
            settle(*host, {passing.get()});
            // Closed at once: it holds no room a friend needs.
            EXPECT_TRUE(passing->disconnected);
        } else {
            passing.reset();
        }
        ASSERT_TRUE(pump.until({host.get(), first.get()}, [&] { return first->getTakenSeats() == 0b011u; }));
        clock.advance(LockstepHost::helloLimitMilliseconds + 1);
        ASSERT_TRUE(pump.until({host.get(), first.get()}, [&] { return host->getPeersConnected() == 1; }));
        EXPECT_EQ(host->getState(), LockstepState::waiting);
        EXPECT_EQ(host->getTakenSeats(), 0b011u);

        const auto friendly = join(host->getPort());
        ASSERT_TRUE(pump.until({host.get(), first.get(), friendly.get()}, [&] { return playing(*friendly); }));
        EXPECT_EQ(friendly->getSeat(), 3);
        EXPECT_EQ(host->getSetup(), setupOf(3, 0));
    }
}

// A host that keeps the connection up but relays no more turns: the joiner,
// once it has played every turn it holds, waits for the next no longer than
// its patience, then leaves, telling the host, and says why.
TEST_F(LockstepTest, AJoinerGivesUpOnAHostThatStopsSendingTurns)
{
    RawMachine mute(network.listen(), clock);
    const auto peer = join(mute.port());
    ASSERT_TRUE(pump.until({peer.get()}, [&] {
        mute.service();
        return !mute.received.empty();
    }));
    mute.sendMessage(NetMessage::welcome(2, 2, 99));
    mute.sendMessage(NetMessage::start(1, 2, 0, 0, 2, 2));
    mute.sendMessage(NetMessage::turn(1, {{}, {}}));
    mute.sendMessage(NetMessage::turn(2, {{}, {}}));
    ASSERT_TRUE(pump.until({peer.get()}, [&] { return peer->isTurnReady(); }));
    // Turns held but not played are this machine's to play, not the host's.
    clock.advance(LockstepPeer::turnLimitMilliseconds + 1);
    peer->service(0);
    ASSERT_TRUE(playing(*peer));
    while (peer->isTurnReady()) peer->takeTurn(Command());
    clock.advance(LockstepPeer::turnLimitMilliseconds);
    peer->service(0);
    ASSERT_TRUE(playing(*peer));
    clock.advance(1);
    ASSERT_TRUE(pump.until({peer.get()}, [&] {
        mute.service();
        return peer->getState() == LockstepState::ended && mute.disconnected;
    }));
    EXPECT_EQ(peer->getEndMessage(), "the host stopped sending turns");
    EXPECT_TRUE(mute.saidBye(ByeReason::silent));
    EXPECT_EQ(peerLog.str(), "fusefight: left the match at localhost:" + std::to_string(mute.port()) +
                                 ": the host stopped sending turns\n");
}

TEST_F(LockstepTest, TheHostLeavingEndsTheMatchForItsPeersAndLatePeersAreRefused)
{
    auto host = openHost(setupOf(2, 0));
    const auto peer = join(host->getPort());
    ASSERT_TRUE(pump.until({host.get(), peer.get()}, [&] { return playing(*peer); }));
    const auto late = join(host->getPort());
    ASSERT_TRUE(pump.until({host.get(), peer.get(), late.get()}, [&] { return late->getState() == LockstepState::ended; }));
    EXPECT_EQ(late->getEndMessage(), "the host refused: no free seat");
    EXPECT_NE(hostLog.str().find("found no free seat"), std::string::npos);
    host.reset();
    ASSERT_TRUE(pump.until({peer.get()}, [&] { return peer->getState() == LockstepState::ended; }));
    EXPECT_EQ(peer->getEndMessage(), "the host ended the match");
}

TEST_F(LockstepTest, AHostThatVanishesEndsTheMatchForItsPeers)
{
    auto listening = network.listen();
    LoopbackTransport& hostTransport = *listening;
    LockstepHost host(std::move(listening), clock, setupOf(2, 0), 5, hostLog);
    const auto peer = join(host.getPort());
    ASSERT_TRUE(pump.until({&host, peer.get()}, [&] { return playing(*peer); }));
    // Gone without a word.
    hostTransport.cutOff();
    ASSERT_TRUE(pump.until({peer.get()}, [&] { return peer->getState() == LockstepState::ended; }));
    EXPECT_EQ(peer->getEndMessage(), "the connection to the host was lost");
}

// Joining ends with a reason when nobody listens, or when something listens
// but never answers as a host would within the peer's patience.
TEST_F(LockstepTest, JoiningNobodyEndsWithAReason)
{
    int port = 0;
    {
        const auto closed = network.listen();
        port = closed->port();
    }
    const auto nobody = join(port);
    nobody->service(0);
    EXPECT_EQ(nobody->getEndMessage(), "could not reach a match at localhost:" + std::to_string(port));

    RawMachine mute(network.listen(), clock);
    const auto waiting = join(mute.port());
    mute.service();
    clock.advance(LockstepPeer::connectLimitMilliseconds);
    waiting->service(0);
    EXPECT_EQ(waiting->getState(), LockstepState::connecting);
    clock.advance(1);
    waiting->service(0);
    EXPECT_EQ(waiting->getEndMessage(), "no match answered at localhost:" + std::to_string(mute.port()));
}

// Whatever a peer sends that the protocol does not allow drops it with a
// reason in the host's log, tells it why, and leaves the match to the others.
TEST_F(LockstepTest, PeersAtFaultAreDroppedWithAReason)
{
    const std::vector<std::uint8_t> hello = encodeNetMessage(NetMessage::hello());
    NetMessage otherVersion = NetMessage::hello();
    otherVersion.version = NetMessage::protocolVersion + 1;
    // The first turn a peer of this match owes a command for.
    const std::uint32_t owed = 3;
    const struct {
        std::string name;
        // Sent after the hello and the match's start; false: no hello either.
        bool greets;
        std::vector<std::uint8_t> bytes;
        ByeReason reason;
        std::string logged;
    } cases[] = {
        {"garbage", false, std::vector<std::uint8_t>(100, 0xee), ByeReason::protocolFault,
         "sent no valid message (message of 100 bytes)"},
        {"another version", false, encodeNetMessage(otherVersion), ByeReason::wrongVersion,
         "speaks version 4 of the protocol, not 3"},
        {"the version before the secrets", false, {1, 'T', 'N', 'F', 'F', 2, 0}, ByeReason::wrongVersion,
         "speaks version 2 of the protocol, not 3"},
        {"no hello", false, encodeNetMessage(NetMessage::command(3, 2, Command())), ByeReason::protocolFault,
         "sent a command message before saying hello"},
        {"another seat", true, encodeNetMessage(NetMessage::command(owed, 1, Command())), ByeReason::protocolFault,
         "commanded seat 1, not its own seat 2"},
        {"a turn skipped", true, encodeNetMessage(NetMessage::command(owed + 1, 2, Command())),
         ByeReason::protocolFault, "sent a command for turn 4 where turn 3 was due"},
        {"a turn already played", true, encodeNetMessage(NetMessage::command(1, 2, Command())),
         ByeReason::protocolFault, "sent a command for turn 1 where turn 3 was due"},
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
        const auto host = openHost(setupOf(2, 1));
        const auto raw = rawPeer(host->getPort());
        if (c.greets) {
            raw->sendBytes(hello);
            ASSERT_TRUE(pumpWith(*host, {raw.get()}, [&] { return playing(*host); }));
            ASSERT_EQ(static_cast<std::uint32_t>(host->getInputDelay()) + 1, owed);
        }
        raw->sendSealedBytes(c.bytes);
        ASSERT_TRUE(pumpWith(*host, {raw.get()}, [&] { return raw->disconnected; }));
        EXPECT_TRUE(raw->saidBye(c.reason));
        EXPECT_EQ(hostLog.str().rfind("fusefight: dropped loopback:", 0), 0u) << hostLog.str();
        EXPECT_NE(hostLog.str().find(c.logged), std::string::npos) << hostLog.str();
        EXPECT_NE(host->getState(), LockstepState::ended);
        EXPECT_EQ(host->getPeersConnected(), 0);
    }
}

// The input delay covers the middle of the last round trips to the farthest
// peer, so that one slow answer does not slow the whole match.
TEST_F(LockstepTest, TheInputDelayCoversTheMiddleRoundTripOfTheFarthestPeer)
{
    const struct {
        std::vector<int> first;
        std::vector<int> second;
        int delay;
    } cases[] = {
        {{0}, {0}, 2},
        {{20}, {0}, 3},
        {{21}, {0}, 4},
        {{90, 90, 90}, {0}, 7},
        {{40, 40, 500}, {0}, 4},
        {{40, 500, 500}, {0}, NetMessage::maxInputDelay},
        // Only the last few count.
        {{100, 100, 100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0}, {0}, 2},
        {{10, 10}, {100, 100}, 7},
        {{480}, {0}, NetMessage::maxInputDelay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.first) + " " + testing::PrintToString(c.second));
        const auto host = openHost(setupOf(4, 0));
        const auto first = seatedMutePeer(*host);
        const auto second = seatedMutePeer(*host);
        first->answerPingsAfter(c.first);
        second->answerPingsAfter(c.second);
        // A millisecond at a time, until every answer is in.
        for (int ms = 0;; ms++) {
            settle(*host, {first.get(), second.get()});
            if (first->answered == static_cast<int>(c.first.size()) &&
                second->answered == static_cast<int>(c.second.size())) {
                break;
            }
            ASSERT_LT(ms, 10000);
            clock.advance(1);
        }
        EXPECT_EQ(host->getState(), LockstepState::waiting);
        host->startNow();
        EXPECT_EQ(host->getState(), LockstepState::playing);
        EXPECT_EQ(host->getInputDelay(), c.delay);
        EXPECT_EQ(hostLog.str(), "");
    }
}

// A peer is dropped the moment it has kept the host waiting longer than the
// host's patience, and not a moment before: for its hello, for an answer to
// its first ping once the start is wanted, for its command mid-match. The
// host then plays on without it.
TEST_F(LockstepTest, APeerThatKeepsTheHostWaitingIsDroppedOnceThePatienceRunsOut)
{
    const struct {
        std::string name;
        bool greets;
        bool answersPings;
        int patience;
        ByeReason reason;
        std::string logged;
        MatchSetup played;
    } cases[] = {
        {"no hello", false, true, LockstepHost::helloLimitMilliseconds, ByeReason::protocolFault, "said no hello",
         setupOf(1, 2)},
        {"no pong", true, false, LockstepHost::helloLimitMilliseconds, ByeReason::silent, "(seat 2): it answered no ping",
         setupOf(1, 2)},
        {"no command", true, true, Lockstep::silenceLimitMilliseconds, ByeReason::silent,
         "(seat 2): it sent no command for too long", setupOf(2, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hostLog.str("");
        const auto host = openHost(setupOf(2, 1));
        const auto raw = rawPeer(host->getPort(), c.answersPings);
        if (c.greets) raw->sendMessage(NetMessage::hello());
        settle(*host, {raw.get()});
        ASSERT_TRUE(raw->connected);
        // The host plays the turns nobody had to command, then waits.
        while (host->isTurnReady()) host->takeTurn(scripted(1, host->getTurnsPlayed() + 1 + host->getInputDelay()));
        clock.advance(c.patience);
        settle(*host, {raw.get()});
        EXPECT_FALSE(raw->disconnected);
        EXPECT_EQ(hostLog.str(), "");
        clock.advance(1);
        ASSERT_TRUE(pumpWith(*host, {raw.get()}, [&] { return raw->disconnected; }));
        EXPECT_TRUE(raw->saidBye(c.reason));
        EXPECT_NE(hostLog.str().find(c.logged), std::string::npos) << hostLog.str();
        // The match goes ahead without it; a seat it held stands still.
        host->startNow();
        ASSERT_TRUE(playing(*host));
        EXPECT_EQ(host->getSetup(), c.played);
        Seat alone{host.get()};
        ASSERT_TRUE(pump.playTurns({&alone}, 40, digest));
        for (const std::vector<Command>& turn : alone.turns) {
            ASSERT_EQ(static_cast<int>(turn.size()), c.played.humans);
            for (std::size_t seat = 2; seat <= turn.size(); seat++) EXPECT_EQ(turn[seat - 1], Command());
        }
    }
}

// A bare host that welcomes and starts the peer properly (seat 2 of 3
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
        {"a turn for another match", {NetMessage::turn(1, {Command(), Command()})},
         "the host sent a turn for another match"},
        {"a turn ahead of this seat's commands", {NetMessage::turn(1, still), NetMessage::turn(2, still),
                                                  NetMessage::turn(3, still), NetMessage::turn(4, still)},
         "the host sent a turn this seat has not commanded"},
        {"a second start", {NetMessage::start(1, 3, 0, 0, 3, 2)}, "the host sent a second start"},
        {"a message only a peer sends", {NetMessage::hello()}, "the host sent a message that only a joining peer sends"},
        {"its own seat leaving", {NetMessage::seatLeft(2, 1)}, "the host sent a seat leaving out of turn"},
        {"no person's seat leaving", {NetMessage::seatLeft(4, 1)}, "the host sent a seat leaving out of turn"},
        {"a seat leaving with another turn than the next",
         {NetMessage::turn(1, still), NetMessage::seatLeft(3, 3)},
         "the host sent a seat leaving out of turn"},
        {"a seat leaving twice",
         {NetMessage::seatLeft(3, 1), NetMessage::turn(1, still), NetMessage::seatLeft(3, 2)},
         "the host sent a seat leaving out of turn"},
        {"garbage", {}, "the host sent no valid message (message of 0 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peerLog.str("");
        RawMachine fake(network.listen(), clock);
        const auto peer = join(fake.port());
        ASSERT_TRUE(pump.until({peer.get()}, [&] {
            fake.service();
            return !fake.received.empty();
        }));
        ASSERT_EQ(fake.received.front().kind, NetMessageKind::hello);
        fake.sendMessage(NetMessage::welcome(2, 3, 77));
        fake.sendMessage(NetMessage::start(1, 3, 0, 0, 3, 2));
        for (const NetMessage& next : c.after) fake.sendMessage(next);
        if (c.after.empty()) fake.sendSealedBytes({});
        ASSERT_TRUE(pump.until({peer.get()}, [&] {
            fake.service();
            return peer->getState() == LockstepState::ended && fake.disconnected;
        }));
        EXPECT_TRUE(fake.saidBye(ByeReason::protocolFault));
        EXPECT_EQ(peer->getEndMessage(), c.ended);
        EXPECT_EQ(peerLog.str(), "fusefight: left the match at localhost:" + std::to_string(fake.port()) + ": " +
                                     c.ended + "\n");
        EXPECT_EQ(peer->getTurnsPlayed(), 0);
    }
}
