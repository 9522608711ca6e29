// Lockstep.h -- one machine's side of a match played across machines: every
// machine plays the whole match itself and only the people's commands cross
// the network. A turn is played once every seat's command for it is held;
// each command is sent a few turns ahead (the input delay), so that on a
// sound network it has arrived everywhere before its turn comes.
#ifndef FUSEFIGHT_LOCKSTEP_H
#define FUSEFIGHT_LOCKSTEP_H

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Arena.h"
#include "Command.h"
#include "MatchSetup.h"
#include "NetMessage.h"
#include "NetTransport.h"

enum class LockstepState {
    // A joining peer before the host has answered.
    connecting,
    // Seats are being taken; the match has not begun.
    waiting,
    playing,
    // For good: getEndMessage says why.
    ended,
};

class Lockstep : private NetLinkEvents {
public:
    using TimePoint = NetClock::time_point;

    // Turns between two comparisons of the boards: a second of play.
    static constexpr int digestEvery = turnsBetweenBoardChecks;
    // A peer heard from no more for this long is gone.
    static constexpr int silenceLimitMilliseconds = 5000;
    // Events handled in one service at most: a flood of datagrams waits for
    // the next one rather than holding up the frame and the turn.
    static constexpr int eventsPerService = 64;

    ~Lockstep() override;
    Lockstep(const Lockstep&) = delete;
    Lockstep& operator=(const Lockstep&) = delete;

    // Sends what is due and handles what has arrived (eventsPerService at
    // most), waiting up to waitMilliseconds for the network when nothing
    // has; then looks at the clock for waits that have run out.
    void service(int waitMilliseconds);
    LockstepState getState() const;
    // Why the match ended, in a sentence for the player; empty until then.
    const std::string& getEndMessage() const;
    // The turn at which the boards were found to differ, 0 if they never were.
    long long getOutOfSyncTurn() const;

    // Known once playing: the match, its seed, this machine's seat and the
    // input delay in turns.
    const MatchSetup& getSetup() const;
    unsigned int getSeed() const;
    int getSeat() const;
    int getInputDelay() const;
    // While waiting: bit k set when seat k + 1 is taken.
    unsigned int getTakenSeats() const;

    // The next turn's commands have all arrived.
    bool isTurnReady() const;
    // The next turn's commands, one per human seat, in seat order. local is
    // this seat's command, sent now for the turn the input delay ahead.
    std::vector<Command> takeTurn(const Command& local);
    // The seats whose people left with the turn last taken: their commands
    // stand still from that turn on, and every machine hands them to
    // computer combatants after it, from the next game laid out.
    const std::vector<int>& getSeatsLeftWithTurn() const;
    // The digest of the board the turn just taken left (boardDigestNumber):
    // every second the boards of all machines are compared.
    void turnPlayed(std::uint64_t boardDigest);
    long long getTurnsPlayed() const;

    // The round trip to the host, or the longest one to a peer, in ms, as
    // the transport measures it.
    int getRoundTripMilliseconds() const;
    unsigned long long getBytesSent() const;
    unsigned long long getBytesReceived() const;
    // Machines at the other end still connected.
    int getPeersConnected() const;
    // Messages that did not carry their connection's secret: a stranger's,
    // ignored. Never a reason to drop anyone, since anyone could send them.
    unsigned long long getForgeriesIgnored() const;
    // What the player is told of them once the match is over: nothing when
    // there were none.
    std::string forgeriesReport() const;
    // What happened that a player should be told (who joined or left), once.
    std::vector<std::string> takeNotices();

    // Leaves the match, telling the others, and ends it here.
    void leave();

protected:
    // Plays over transport, reading clock, which outlives it. log is where
    // this machine tells whoever runs it what went wrong with the machines at
    // the other end.
    Lockstep(std::unique_ptr<NetTransport> transport, const NetClock& clock, std::ostream& log);

    virtual void handleConnect(NetLink link) = 0;
    virtual void handleMessage(NetLink link, const NetMessage& message) = 0;
    // Bytes that are no message: the sender is at fault.
    virtual void handleGarbage(NetLink link, const std::string& error) = 0;
    virtual void handleDisconnect(NetLink link) = 0;
    // Called on every service: waits that have run out.
    virtual void handleTime(TimePoint now) = 0;
    virtual void sendLocalCommand(std::uint32_t turn, const Command& command) = 0;
    virtual void shareDigest(std::uint32_t turn, std::uint64_t digest) = 0;
    virtual void sayGoodbye() = 0;

    // Sealed with the link's secret once it has one.
    void send(NetLink link, const NetMessage& message);
    void flush();
    // From now on every message on link, both ways, carries secret; what
    // arrives on it without the secret is ignored.
    void sealLink(NetLink link, std::uint64_t secret);
    // The match begins here: from now on turns are held and played.
    void startPlaying(const MatchSetup& setup, unsigned int seed, int seat, int inputDelay);
    // The match is over here for good, for the reason given to the player.
    void endMatch(const std::string& message);
    // partedAlone: the host found this machine's board alone differs from its
    // own, and plays on without it.
    void endOutOfSync(std::uint32_t turn, bool partedAlone);
    void notice(const std::string& text);
    // A turn whose commands are all here, in order.
    void holdTurn(std::vector<Command> commands);
    // The person at seat has left, with the next turn to be held; returns
    // that turn. From then on hasLeft(seat) is true.
    std::uint32_t markSeatLeft(int seat);
    bool hasLeft(int seat) const;
    // What the people still playing are told when seat leaves mid-match.
    static std::string seatLeftNotice(int seat);
    long long getTurnsHeld() const;
    NetTransport& network() const;
    TimePoint now() const;

    LockstepState state = LockstepState::waiting;
    unsigned int takenSeats = 0;
    int seat = 0;
    std::ostream& log;

private:
    void linkOpened(NetLink link) override;
    void bytesArrived(NetLink link, const std::uint8_t* bytes, std::size_t size) override;
    void linkClosed(NetLink link) override;

    std::unique_ptr<NetTransport> transport;
    const NetClock& clock;
    std::map<NetLink, std::uint64_t> secrets;
    unsigned long long forgeries = 0;
    MatchSetup setup;
    unsigned int seed = 0;
    int inputDelay = 0;
    std::string endMessage;
    long long outOfSyncTurn = 0;
    std::deque<std::vector<Command>> heldTurns;
    // Seats left, with the turn they left with, in the order of the turns.
    std::deque<std::pair<long long, int>> seatsLeaving;
    std::vector<int> leftWithTurn;
    unsigned int seatsLeft = 0;
    long long turnsHeld = 0;
    long long turnsPlayed = 0;
    std::vector<std::string> notices;
};

#endif
