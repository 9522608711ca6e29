// SoundCue.cpp -- sound file names and the choice of effects for a turn.
#include "SoundCue.h"

#include "AssetList.h"
#include "PowerUp.h"

namespace {

// When more happens at once than there are voices, the first ones are heard.
const SoundCue::Effect byImportance[SoundCue::effectCount] = {
    SoundCue::Effect::gameWon,     SoundCue::Effect::noWinner,    SoundCue::Effect::suddenDeath,
    SoundCue::Effect::combatantDown, SoundCue::Effect::chainBlast, SoundCue::Effect::blast,
    SoundCue::Effect::wallFall,    SoundCue::Effect::powerUpGood, SoundCue::Effect::powerUpBad,
    SoundCue::Effect::bombLaid};

}  // namespace

// Every enumerator has a case, and wallFall leaves the switch to reach the final return, so a
// value outside the enumerators also gets the wall-fall file.
const char* SoundCue::fileOf(Effect effect)
{
    switch (effect) {
    case Effect::bombLaid:
        return AssetList::bombLaidSound;
    case Effect::blast:
        return AssetList::blastSound;
    case Effect::chainBlast:
        return AssetList::chainBlastSound;
    case Effect::powerUpGood:
        return AssetList::powerUpGoodSound;
    case Effect::powerUpBad:
        return AssetList::powerUpBadSound;
    case Effect::combatantDown:
        return AssetList::combatantDownSound;
    case Effect::gameWon:
        return AssetList::gameWonSound;
    case Effect::noWinner:
        return AssetList::noWinnerSound;
    case Effect::suddenDeath:
        return AssetList::suddenDeathSound;
    case Effect::wallFall:
        break;
    }
    return AssetList::wallFallSound;
}

const char* SoundCue::tuneFile() { return AssetList::tuneSound; }

// Each effect is only marked in a flag array indexed by its enumerator value, and the result is
// read out in byImportance order. Repeats therefore collapse to one entry, and the order of the
// events does not matter.
std::vector<SoundCue::Effect> SoundCue::effectsFor(const std::vector<Event>& events)
{
    bool wanted[effectCount] = {};
    auto want = [&](Effect effect) { wanted[static_cast<int>(effect)] = true; };
    // Blasts are gathered rather than wanted at once, so one effect stands for every bomb of the
    // turn. It is the chain blast if any one of them was set off by fire.
    bool blast = false, chain = false;
    for (const Event& e : events) {
        switch (e.Getkind()) {
        case Event::Kind::bombLaid:
            want(Effect::bombLaid);
            break;
        case Event::Kind::bombExploded:
            blast = true;
            chain = chain || e.Getcause() == Event::Cause::fire;
            break;
        case Event::Kind::powerUpTaken:
            // A name no kind has changes nothing: nothing to hear.
            if (e.GetpowerUp() != nullptr) want(e.GetpowerUp()->good ? Effect::powerUpGood : Effect::powerUpBad);
            break;
        case Event::Kind::combatantKilled:
            want(Effect::combatantDown);
            break;
        case Event::Kind::gameEnded:
            // A positive playerId names the winner; 0 or below means the game ended with nobody
            // standing.
            want(e.GetplayerId() > 0 ? Effect::gameWon : Effect::noWinner);
            break;
        case Event::Kind::suddenDeathBegan:
            want(Effect::suddenDeath);
            break;
        case Event::Kind::wallFell:
            want(Effect::wallFall);
            break;
        case Event::Kind::wallBroken:
        case Event::Kind::powerUpAppeared:
            // Heard within the blast that caused them.
            break;
        }
    }
    // For example, three bombs exploding, one of them by fire, yield a single chainBlast and no
    // blast.
    if (blast) want(chain ? Effect::chainBlast : Effect::blast);
    std::vector<Effect> effects;
    // For example, a turn whose events are bombLaid then gameEnded with a winner returns gameWon
    // first, then bombLaid.
    for (const Effect effect : byImportance) {
        if (wanted[static_cast<int>(effect)]) effects.push_back(effect);
    }
    return effects;
}
