// GameTally.h -- what each seat did in one game, counted from the events of
// every turn: kills, deaths by its own fire or under a falling wall, bombs
// laid, power-ups taken, and how long it stayed standing.
#ifndef FUSEFIGHT_GAME_TALLY_H
#define FUSEFIGHT_GAME_TALLY_H

#include <vector>

#include "Event.h"

// One seat's figures for one game.
struct SeatRecord {
    // Other combatants who died in this seat's fire.
    int kills = 0;
    // 1 when the seat died in its own fire.
    int selfKills = 0;
    // 1 when a falling wall crushed it.
    int wallDeaths = 0;
    int bombsLaid = 0;
    int goodPowerUps = 0;
    int badPowerUps = 0;
    // Turns played before it fell; every turn of the game for a survivor.
    int turnsSurvived = 0;
    bool fallen = false;
};

class GameTally {
public:
    // seats: the combatants of the game, playerIds 1..seats.
    explicit GameTally(int seats);

    // The events of turn `turn` (counted from 1).
    void countTurn(const std::vector<Event>& events, int turn);
    // The game ended after `turns` turns: whoever is standing lived them all.
    void finish(int turns);

    const std::vector<SeatRecord>& getSeats() const;

private:
    void countDeath(const Event& death, int turn);
    void countPowerUp(const Event& taken);
    // The record of playerId, or null for an id outside the game.
    SeatRecord* seat(int playerId);

    std::vector<SeatRecord> seats;
};

#endif
