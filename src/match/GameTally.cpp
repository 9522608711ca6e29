// GameTally.cpp -- per-seat figures of a game from the turns' events.
#include "GameTally.h"

#include "PowerUp.h"

GameTally::GameTally(int seats) : seats(static_cast<std::size_t>(seats)) {}

void GameTally::countTurn(const std::vector<Event>& events, int turn)
{
    for (const Event& event : events) {
        switch (event.Getkind()) {
        case Event::Kind::bombLaid:
            // An id outside 1..seats makes seat return null, so the event is not counted.
            if (SeatRecord* layer = seat(event.GetplayerId())) layer->bombsLaid++;
            break;
        case Event::Kind::powerUpTaken:
            countPowerUp(event);
            break;
        case Event::Kind::combatantKilled:
            countDeath(event, turn);
            break;
        default:
            break;
        }
    }
}

void GameTally::finish(int turns)
{
    for (SeatRecord& record : seats) {
        // Fallen seats keep the figure countDeath gave them; only the ones still standing are
        // credited with every turn.
        if (!record.fallen) record.turnsSurvived = turns;
    }
}

const std::vector<SeatRecord>& GameTally::getSeats() const { return seats; }

void GameTally::countDeath(const Event& death, int turn)
{
    SeatRecord* victim = seat(death.GetplayerId());
    if (victim == nullptr) return;
    victim->fallen = true;
    // A combatant killed in turn 5 survived 4 turns, the ones played before the fatal one.
    victim->turnsSurvived = turn - 1;
    // A falling wall is checked first, so such a death is neither a self-kill nor anyone's kill. A
    // source equal to the victim counts against the victim. Any other source is credited only when
    // its id belongs to the game.
    if (death.Getcause() == Event::Cause::fallingWall) {
        victim->wallDeaths++;
    } else if (death.GetsourceId() == death.GetplayerId()) {
        victim->selfKills++;
    } else if (SeatRecord* killer = seat(death.GetsourceId())) {
        killer->kills++;
    }
}

void GameTally::countPowerUp(const Event& taken)
{
    SeatRecord* taker = seat(taken.GetplayerId());
    const PowerUp* kind = taken.GetpowerUp();
    // Both an unknown seat and a taken name with no power-up kind leave the figures unchanged.
    if (taker == nullptr || kind == nullptr) return;
    if (kind->good) {
        taker->goodPowerUps++;
    } else {
        taker->badPowerUps++;
    }
}

SeatRecord* GameTally::seat(int playerId)
{
    if (playerId < 1 || playerId > static_cast<int>(seats.size())) return nullptr;
    // playerIds start at 1 and entries at 0, so combatant 1 is entry 0.
    return &seats[static_cast<std::size_t>(playerId - 1)];
}
