// SessionPump.cpp -- rounds of service, turns taken as they arrive.
#include "SessionPump.h"

// Each axis cycles through -1, 0 and 1, x changing every 7 turns and y every 5, with the seat
// shifting the phase so seats differ; a bomb falls when turn plus seat is a multiple of 13. For
// seat 1, turn 14: x = (2 + 1) % 3 - 1 = -1, y = (2 + 2) % 3 - 1 = 0, and 15 is no multiple of 13,
// so no bomb.
Command scripted(int seat, long long turn)
{
    Command c;
    c.x = static_cast<int>((turn / 7 + seat) % 3) - 1;
    c.y = static_cast<int>((turn / 5 + 2 * seat) % 3) - 1;
    c.bomb = (turn + seat) % 13 == 0;
    return c;
}

MatchSetup setupOf(int humans, int ais)
{
    MatchSetup setup;
    setup.humans = humans;
    setup.ais = ais;
    return setup;
}

SessionPump::SessionPump(int maxRounds, int wait, std::chrono::seconds realLimit)
    : rounds(maxRounds), waitMilliseconds(wait), limit(realLimit)
{
}

bool SessionPump::until(const std::vector<Lockstep*>& sessions, const std::function<bool()>& done) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Stops at whichever comes first, the round count or the real-time deadline; done() is checked
    // before servicing, so a condition that already holds costs no service.
    for (int round = 0; round < rounds && std::chrono::steady_clock::now() < deadline; round++) {
        if (done()) return true;
        for (Lockstep* s : sessions) s->service(waitMilliseconds);
    }
    // One last check after giving up, so a condition met by the final round's service still counts
    // as success.
    return done();
}

bool SessionPump::playTurns(const std::vector<Seat*>& seats, long long turns, std::uint64_t digest) const
{
    // The constant digest is wrapped in a function that ignores the session.
    return playTurns(seats, turns, [digest](const Lockstep&) { return digest; });
}

bool SessionPump::playTurns(const std::vector<Seat*>& seats, long long turns,
                            const std::function<std::uint64_t(const Lockstep&)>& digestOf) const
{
    std::vector<Lockstep*> sessions;
    for (Seat* seat : seats) sessions.push_back(seat->session);
    return until(sessions, [&] {
        bool all = true;
        for (Seat* seat : seats) {
            Lockstep& s = *seat->session;
            // Plays every turn already ready, not just one, but stops at turns so no seat plays
            // past the target.
            while (s.isTurnReady() && s.getTurnsPlayed() < turns) {
                // The command is scripted for the turn it will take effect on, the input delay
                // past the next one; this must read the count before turnPlayed is called below.
                seat->turns.push_back(s.takeTurn(scripted(s.getSeat(), s.getTurnsPlayed() + 1 + s.getInputDelay())));
                // Departures are recorded only when some seat left, keyed by the count read before
                // this turn is marked played.
                if (!s.getSeatsLeftWithTurn().empty()) seat->leftWith[s.getTurnsPlayed()] = s.getSeatsLeftWithTurn();
                s.turnPlayed(digestOf(s));
            }
            // Every seat is still visited after one falls short, so each plays its ready turns in
            // every round.
            all = all && s.getTurnsPlayed() >= turns;
        }
        return all;
    });
}
