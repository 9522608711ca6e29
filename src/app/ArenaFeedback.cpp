// ArenaFeedback.cpp -- marks, announcements and fuse pulses from the events
// of each turn.
#include "ArenaFeedback.h"

#include <algorithm>

#include "AssetList.h"
#include "Bomb.h"

namespace {

// The colours the art gives the combatants, by playerId.
constexpr int namedColours = seatCount;
const char* const colourNames[namedColours] = {"Red", "Blue", "Green", "Yellow"};

// Turns of one swell of the fuse, before and in its last second.
constexpr int slowPulseTurns = 20;
constexpr int quickPulseTurns = 6;

}  // namespace

void ArenaFeedback::readTurn(const std::vector<Event>& events)
{
    for (Mark& mark : fallen) mark.turnsLeft--;
    fallen.erase(std::remove_if(fallen.begin(), fallen.end(), [](const Mark& m) { return m.turnsLeft <= 0; }),
                 fallen.end());
    if (announcementLeft > 0) announcementLeft--;
    for (const Event& e : events) {
        if (e.Getkind() == Event::Kind::combatantKilled) {
            fallen.push_back({e.Getx(), e.Gety(), e.GetplayerId(), markTurns});
            out.insert(e.GetplayerId());
        } else if (e.Getkind() == Event::Kind::suddenDeathBegan) {
            announcementLeft = announcementTurns;
        }
    }
}

void ArenaFeedback::startGame()
{
    fallen.clear();
    out.clear();
    announcementLeft = 0;
}

const std::vector<ArenaFeedback::Mark>& ArenaFeedback::marks() const { return fallen; }

bool ArenaFeedback::hasFallen(int playerId) const { return out.count(playerId) > 0; }

bool ArenaFeedback::isAnnouncingSuddenDeath() const { return announcementLeft > 0; }

bool ArenaFeedback::isClockWarning(int timer) { return timer < warningTurns; }

int ArenaFeedback::fuseFrame(int fuseLeft)
{
    // A bomb is first seen once its first turn has burnt a turn of fuse: it
    // shows the bomb as laid until the swell begins.
    const bool lastSecond = fuseLeft <= lastSecondTurns;
    const int period = lastSecond ? quickPulseTurns : slowPulseTurns;
    const int burnt = std::max(0, lastSecond ? lastSecondTurns - fuseLeft : Bomb::fuseTurns - 1 - fuseLeft);
    // Up and back down through the pictures: 0 1 2 1, 0 1 2 1, ...
    const int phase = (burnt % period) * 4 / period;
    static_assert(AssetList::bombPulseFrameCount == 3, "the swell walks through three pictures");
    return phase == 3 ? 1 : phase;
}

bool ArenaFeedback::wallAboutToFall(const Board& board, int& x, int& y)
{
    if (board.getTimer() > 0 || board.getCooldownDestruction() >= fallWarningTurns) return false;
    return board.nextFallingWall(x, y);
}

std::string ArenaFeedback::colourName(int playerId)
{
    if (playerId < 1 || playerId > namedColours) return "Combatant " + std::to_string(playerId);
    return colourNames[playerId - 1];
}

std::string ArenaFeedback::resultText(int winnerId, int points)
{
    if (winnerId <= 0) return "Nobody wins";
    return namedResultText(colourName(winnerId), points);
}

std::string ArenaFeedback::namedResultText(const std::string& winnerName, int points)
{
    return winnerName + " wins +" + std::to_string(points);
}
