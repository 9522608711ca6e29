// LockstepPeer.h -- a machine that joins a hosted match: it takes the seat it
// is given, sends its own seat's commands ahead and plays each turn once the
// host has relayed every seat's command for it. What the host sends is
// checked too: a host at fault ends the match here.
#ifndef FUSEFIGHT_LOCKSTEP_PEER_H
#define FUSEFIGHT_LOCKSTEP_PEER_H

#include <memory>
#include <ostream>

#include "Lockstep.h"
#include "NetAddress.h"

class LockstepPeer : public Lockstep {
public:
    // No answer from the host in this long gives up.
    static constexpr int connectLimitMilliseconds = 10000;
    // No turn from the host in this long, while this seat has played every
    // turn it holds, gives up: a second longer than the host waits for a
    // late peer before dropping it, so that the host's own patience with
    // someone else runs out first.
    static constexpr int turnLimitMilliseconds = silenceLimitMilliseconds + 1000;

    // Starts joining the match at address. Throws std::runtime_error when
    // the host's name cannot be resolved.
    LockstepPeer(const NetAddress& address, std::ostream& log);
    // The same over transport, reading clock.
    LockstepPeer(std::unique_ptr<NetTransport> transport, const NetClock& clock, const NetAddress& address,
                 std::ostream& log);
    // Tells the host this seat leaves, if the match is still on.
    ~LockstepPeer() override;

    // Seats of people in the match the host opened.
    int getSeatsWanted() const;

private:
    void handleConnect(NetLink link) override;
    void handleMessage(NetLink link, const NetMessage& message) override;
    void handleGarbage(NetLink link, const std::string& error) override;
    void handleDisconnect(NetLink link) override;
    void handleTime(TimePoint time) override;
    void sendLocalCommand(std::uint32_t turn, const Command& command) override;
    void shareDigest(std::uint32_t turn, std::uint64_t digest) override;
    void sayGoodbye() override;

    void takeTurnMessage(const NetMessage& message);
    void takeSeatLeft(const NetMessage& message);
    void startMatch(const NetMessage& message);
    void fault(const std::string& why);
    void giveUp(const std::string& why);

    std::string hostName;
    NetLink server = 0;
    TimePoint since;
    // When this seat last played a turn or was sent one.
    TimePoint lastTurn;
    int seatsWanted = 0;
};

#endif
