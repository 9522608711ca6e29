// Event.cpp -- building the records of what happened in a turn.
#include "Event.h"

#include "PowerUp.h"

// Fields not passed here keep their initialisers (sourceId 0, cause none, power-up null) until a
// factory sets them.
Event::Event(Kind kind, int x, int y, int playerId) : kind(kind), x(x), y(y), playerId(playerId) {}

Event Event::bombLaid(int x, int y, int playerId) { return Event(Kind::bombLaid, x, y, playerId); }

Event Event::bombExploded(int x, int y, int owner, Cause cause, int igniterId)
{
    // The bomb's owner is stored as playerId, and the combatant whose fire set it off as sourceId.
    Event event(Kind::bombExploded, x, y, owner);
    event.cause = cause;
    event.sourceId = igniterId;
    return event;
}

Event Event::wallBroken(int x, int y, int owner) { return Event(Kind::wallBroken, x, y, owner); }

Event Event::powerUpAppeared(int x, int y, const std::string& kind)
{
    // Player 0: a power-up appearing belongs to nobody.
    Event event(Kind::powerUpAppeared, x, y, 0);
    // The kind name is resolved here, once; the event keeps the resulting pointer, not the text.
    event.powerUp = PowerUp::find(kind);
    return event;
}

Event Event::powerUpTaken(int x, int y, int playerId, const std::string& kind)
{
    Event event(Kind::powerUpTaken, x, y, playerId);
    event.powerUp = PowerUp::find(kind);
    return event;
}

Event Event::combatantKilled(int x, int y, int playerId, Cause cause, int killerId)
{
    Event event(Kind::combatantKilled, x, y, playerId);
    event.cause = cause;
    // The killer goes in sourceId, the victim in playerId.
    event.sourceId = killerId;
    return event;
}

// Arena-wide: tile (-1, -1) and player 0.
Event Event::suddenDeathBegan() { return Event(Kind::suddenDeathBegan, -1, -1, 0); }

Event Event::wallFell(int x, int y) { return Event(Kind::wallFell, x, y, 0); }

// The winner is stored as playerId.
Event Event::gameEnded(int winnerId) { return Event(Kind::gameEnded, -1, -1, winnerId); }

Event::Kind Event::Getkind() const { return kind; }
int Event::Getx() const { return x; }
int Event::Gety() const { return y; }
int Event::GetplayerId() const { return playerId; }
int Event::GetsourceId() const { return sourceId; }
Event::Cause Event::Getcause() const { return cause; }
const PowerUp* Event::GetpowerUp() const { return powerUp; }
