// SessionPump.h -- hosts and peers driven in one process by a test: each
// session serviced in turn until a condition holds, and each seat playing
// the turns that have arrived with a scripted command.
#ifndef FUSEFIGHT_SESSION_PUMP_H
#define FUSEFIGHT_SESSION_PUMP_H

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Lockstep.h"

// The scripted seat's command for a turn, different for every seat.
Command scripted(int seat, long long turn);
MatchSetup setupOf(int humans, int ais);

// A seat of the match, the turns it was handed and the seats that left with
// each, by turn.
struct Seat {
    Lockstep* session;
    std::vector<std::vector<Command>> turns = {};
    std::map<long long, std::vector<int>> leftWith = {};
};

class SessionPump {
public:
    // Gives up after rounds rounds or limit of real time, whichever comes
    // first; in each round every session waits up to waitMilliseconds for
    // the network.
    SessionPump(int rounds, int waitMilliseconds, std::chrono::seconds limit);

    // Services every session until done() holds; false when it gave up first.
    bool until(const std::vector<Lockstep*>& sessions, const std::function<bool()>& done) const;
    // Each seat plays the turns that have arrived, with its scripted commands
    // sent the input delay ahead, until every seat has played turns of them;
    // after each turn it reports digest as its board's.
    bool playTurns(const std::vector<Seat*>& seats, long long turns, std::uint64_t digest) const;
    // The same, each seat reporting digestOf(its session) after each turn.
    bool playTurns(const std::vector<Seat*>& seats, long long turns,
                   const std::function<std::uint64_t(const Lockstep&)>& digestOf) const;

private:
    int rounds;
    int waitMilliseconds;
    std::chrono::seconds limit;
};

#endif
