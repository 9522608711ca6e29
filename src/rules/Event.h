// Event.h -- one thing that happened on the arena during a turn, as the rules
// saw it: what the window shows and plays, and what match statistics count.
#ifndef FUSEFIGHT_EVENT_H
#define FUSEFIGHT_EVENT_H

#include <string>

struct PowerUp;

class Event {
public:
    enum class Kind {
        bombLaid,
        bombExploded,
        wallBroken,
        powerUpAppeared,
        powerUpTaken,
        combatantKilled,
        suddenDeathBegan,
        wallFell,
        gameEnded
    };
    // What set a bomb off, or what killed a combatant.
    enum class Cause { none, fuse, fire, fallingWall };

    // playerId laid a bomb on tile (x, y).
    static Event bombLaid(int x, int y, int playerId);
    // The bomb of `owner` on (x, y) went off: its fuse ran out, or the fire of
    // `igniterId`'s bomb reached it.
    static Event bombExploded(int x, int y, int owner, Cause cause, int igniterId = 0);
    // The blast of `owner`'s bomb broke the breakable wall on (x, y).
    static Event wallBroken(int x, int y, int owner);
    // A broken wall's loot left a power-up of this kind on (x, y).
    static Event powerUpAppeared(int x, int y, const std::string& kind);
    // playerId took the power-up of this kind lying on (x, y).
    static Event powerUpTaken(int x, int y, int playerId, const std::string& kind);
    // playerId died on (x, y): in the fire of `killerId`'s bomb (its own
    // included), or under a falling wall (killerId 0).
    static Event combatantKilled(int x, int y, int playerId, Cause cause, int killerId = 0);
    // The clock ran out: from now on walls fall.
    static Event suddenDeathBegan();
    // A sudden-death wall fell on (x, y).
    static Event wallFell(int x, int y);
    // The game is over; winnerId 0 when nobody is left standing.
    static Event gameEnded(int winnerId);

    Kind Getkind() const;
    // The tile, or -1 for events that happen to the whole arena.
    int Getx() const;
    int Gety() const;
    // The combatant who laid, owned, took, died or won; 0 for none.
    int GetplayerId() const;
    // Whose fire set a bomb off or killed; 0 for none.
    int GetsourceId() const;
    Cause Getcause() const;
    // The kind of power-up, or null when the event carries none (or the name
    // matches no kind).
    const PowerUp* GetpowerUp() const;

private:
    Event(Kind kind, int x, int y, int playerId);

    Kind kind;
    int x;
    int y;
    int playerId;
    int sourceId = 0;
    Cause cause = Cause::none;
    const PowerUp* powerUp = nullptr;
};

#endif
