// LockstepHost.h -- the machine that opens a match: it gives out the seats,
// chooses the seed and the input delay, gathers every seat's command for a
// turn and relays them all together, and compares the boards every second.
// Whatever a peer sends is checked; a peer at fault is dropped with a reason.
#ifndef FUSEFIGHT_LOCKSTEP_HOST_H
#define FUSEFIGHT_LOCKSTEP_HOST_H

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <ostream>

#include "Arena.h"
#include "Lockstep.h"

class LockstepHost : public Lockstep {
public:
    // A first message later than this from a new peer drops it.
    static constexpr int helloLimitMilliseconds = 5000;
    // Turns relayed but not yet compared that a host keeps digests for.
    static constexpr int keptDigests = 16;
    // While seats are taken, each peer's round trip is measured this often,
    // the last few measures kept.
    static constexpr int pingMilliseconds = 200;
    static constexpr std::size_t keptRoundTrips = 8;

    // Opens the match for setup on port (0: any free port) on every IPv4
    // address of this machine; the host's own seat is seat 1. Throws
    // std::runtime_error naming the port when it cannot be opened. Reasons
    // for dropping a peer are written to log.
    LockstepHost(int port, const MatchSetup& setup, unsigned int seed, std::ostream& log);
    // The same over a transport already listening, reading clock.
    LockstepHost(std::unique_ptr<NetTransport> transport, const NetClock& clock, const MatchSetup& setup,
                 unsigned int seed, std::ostream& log);
    // Tells the peers the match is over, if it was not already.
    ~LockstepHost() override;

    // The match as asked for, before the seats taken close up.
    const MatchSetup& getWanted() const;
    // The port the match is open on.
    int getPort() const;
    // Begins the match with the seats taken so far; computer combatants take
    // the others. It begins by itself once every seat is taken.
    void startNow();

private:
    struct Guest {
        NetLink link = 0;
        // 0 until its hello is accepted.
        int seat = 0;
        TimePoint since;
        // The next turn it owes a command for.
        std::uint32_t nextCommandTurn = 0;
        // The turns it has sent digests for, not yet compared.
        std::map<std::uint32_t, std::uint64_t> digests;
        // Stamps of the pings it has not answered yet, oldest first.
        std::deque<std::uint32_t> pings;
        TimePoint lastPing;
        // Its last round trips, in ms.
        std::deque<int> roundTrips;
    };

    void handleConnect(NetLink link) override;
    void handleMessage(NetLink link, const NetMessage& message) override;
    void handleGarbage(NetLink link, const std::string& error) override;
    void handleDisconnect(NetLink link) override;
    void handleTime(TimePoint now) override;
    void sendLocalCommand(std::uint32_t turn, const Command& command) override;
    void shareDigest(std::uint32_t turn, std::uint64_t digest) override;
    void sayGoodbye() override;

    void greet(Guest& guest, const NetMessage& hello);
    void takeCommand(Guest& guest, const NetMessage& message);
    void takeDigest(Guest& guest, const NetMessage& message);
    void sendPing(Guest& guest, TimePoint time);
    void takePong(Guest& guest, const NetMessage& message);
    std::uint32_t stampOf(TimePoint time) const;
    void compareDigests();
    bool isEveryDigestIn(std::uint32_t turn);
    void partFromHost(Guest& guest, std::uint32_t turn);
    bool isStartAsked() const;
    void startOnceMeasured();
    void relayCompleteTurns();
    bool hasCommand(int seatNumber, std::uint32_t turn) const;
    void drop(Guest& guest, ByeReason reason, const std::string& why);
    // Drops guest with farewell as the last message it is sent.
    void dropWith(Guest& guest, const NetMessage& farewell, const std::string& why);
    void forget(NetLink link);
    void broadcast(const NetMessage& message);
    int chooseInputDelay() const;
    Guest* guestOf(NetLink link);

    MatchSetup wanted;
    unsigned int matchSeed;
    std::map<NetLink, Guest> guests;
    int humans = 1;
    // Seats whose peer is gone: they stand still from the next turn relayed.
    std::array<bool, seatCount> absent{};
    // Commands gathered for turns not yet relayed, by turn; seat k at k - 1.
    std::map<std::uint32_t, std::array<Command, seatCount>> gathered;
    std::map<std::uint32_t, unsigned int> gatheredSeats;
    std::uint32_t relayed = 0;
    TimePoint lastRelay;
    std::map<std::uint32_t, std::uint64_t> ownDigests;
    TimePoint opened;
    // The host asked for the start (Enter); it waits for every seated peer's
    // first round trip.
    bool hostAskedStart = false;
    // When the start was asked for, by the host or by the last seat taken.
    TimePoint startAskedSince;
};

#endif
