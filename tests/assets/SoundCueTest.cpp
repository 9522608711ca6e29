// SoundCueTest.cpp -- which effects a turn's events call for: each at most
// once, one blast however many bombs went off, the most important first.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AssetList.h"
#include "SoundCue.h"

using Effect = SoundCue::Effect;
using Cause = Event::Cause;

namespace {

// One table row holds a label printed on failure, the events of a single turn, and the exact
// effects expected in order.
struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<Effect> heard;
};

}  // namespace

// Each row checks merging and ranking together. Three bombs, two of them set off by fire, must
// give one chainBlast; two fused bombs give one blast; wall and power-up events during a blast add
// nothing.
TEST(SoundCue, EffectsOfATurn)
{
    const Case cases[] = {
        {"a quiet turn", {}, {}},
        {"a bomb laid", {Event::bombLaid(3, 3, 1)}, {Effect::bombLaid}},
        {"two bombs on their fuses: one blast",
         {Event::bombExploded(3, 3, 1, Cause::fuse), Event::bombExploded(9, 9, 2, Cause::fuse)},
         {Effect::blast}},
        {"a chain: one fuller blast",
         {Event::bombExploded(3, 3, 1, Cause::fuse), Event::bombExploded(3, 5, 2, Cause::fire, 1),
          Event::bombExploded(5, 5, 3, Cause::fire, 2)},
         {Effect::chainBlast}},
        {"walls broken and loot left are heard within the blast",
         {Event::bombExploded(3, 3, 1, Cause::fuse), Event::wallBroken(3, 4, 1), Event::powerUpAppeared(3, 4, "rangeUp")},
         {Effect::blast}},
        {"good and bad power-ups",
         {Event::powerUpTaken(2, 2, 1, "speedUp"), Event::powerUpTaken(4, 4, 2, "bombDown")},
         {Effect::powerUpGood, Effect::powerUpBad}},
        {"a power-up of no known kind is not heard", {Event::powerUpTaken(2, 2, 1, "teleport")}, {}},
        {"a game won over the last fall and its blast",
         {Event::bombExploded(3, 3, 1, Cause::fuse), Event::combatantKilled(3, 4, 2, Cause::fire, 1),
          Event::gameEnded(1)},
         {Effect::gameWon, Effect::combatantDown, Effect::blast}},
        {"nobody left", {Event::combatantKilled(3, 4, 2, Cause::fire, 2), Event::gameEnded(0)},
         {Effect::noWinner, Effect::combatantDown}},
        {"sudden death and its first wall, crushing someone",
         {Event::suddenDeathBegan(), Event::wallFell(1, 1), Event::combatantKilled(1, 1, 3, Cause::fallingWall)},
         {Effect::suddenDeath, Effect::combatantDown, Effect::wallFall}},
    };
    // Vector equality compares both length and order, so an extra, repeated or misplaced effect
    // fails the row.
    for (const Case& c : cases) {
        EXPECT_EQ(SoundCue::effectsFor(c.events), c.heard) << c.what;
    }
}

// Every integer below effectCount is cast to an Effect, and each effect's file must appear in the
// game's sound list. A set size equal to effectCount shows no two effects share a file, and the
// tune's file must not be among them.
TEST(SoundCue, EveryEffectHasAFileOfItsOwnInTheGamesList)
{
    const std::vector<std::string> sounds = AssetList::everySound();
    std::set<std::string> files;
    for (int i = 0; i < SoundCue::effectCount; i++) {
        const std::string file = SoundCue::fileOf(static_cast<Effect>(i));
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), file), sounds.end()) << file;
        files.insert(file);
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(SoundCue::effectCount));
    EXPECT_EQ(files.count(SoundCue::tuneFile()), 0u);
}
