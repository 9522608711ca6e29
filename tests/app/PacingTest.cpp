// PacingTest.cpp -- the match at the clock's pace on a clock the test moves
// itself: frames made slow leave the turns due to be played unseen, each of
// which the arena still hears of once, and the match is the same turn for
// turn; and screens that stand still (the main menu, the pause screen) show
// no new frame until something happens.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "GUITestAccess.h"
#include "GuiFixture.h"
#include "Match.h"
#include "MatchLoop.h"
#include "TurnScheduler.h"

namespace {

using namespace std::chrono_literals;
using Clock = TurnScheduler::Clock;

constexpr unsigned int seed = 20240611u;
// Each frame shown takes this long on the test's clock: three or four turns
// come due while it is drawn.
constexpr Clock::duration slowFrame = 70ms;

// Time that moves only when the scheduler sleeps or a frame is shown.
class TestClock : public TurnScheduler::TimeSource {
public:
    Clock::time_point now() const override { return moment; }
    void sleepUntil(Clock::time_point wanted) override
    {
        if (wanted > moment) moment = wanted;
    }
    void advance(Clock::duration by) { moment += by; }

private:
    Clock::time_point moment{};
};

MatchSetup computersOnly()
{
    MatchSetup setup;
    setup.humans = 0;
    setup.ais = 4;
    return setup;
}

// What the arena shows of the turns: each mark with its age, and who is out.
std::vector<std::array<int, 4>> shownFeedback(const ArenaFeedback& feedback)
{
    std::vector<std::array<int, 4>> shown;
    for (const ArenaFeedback::Mark& mark : feedback.marks()) {
        shown.push_back({mark.x, mark.y, mark.playerId, mark.turnsLeft});
    }
    for (int id = 1; id <= seatCount; id++) shown.push_back({0, 0, id, feedback.hasFallen(id) ? 1 : 0});
    return shown;
}

long long turnsOf(const MatchLoop& match) { return match.recording().getReplay().getTurns(); }

}  // namespace

using PacingTest = GuiTest;

TEST_F(PacingTest, SlowFramesLeaveTheTurnsDueUnseenButKeepTheClockAndTheArenaHearsOfEachOnce)
{
    // The first game played alone, one turn at a time, its events read by an
    // arena's feedback of its own exactly once a turn: what the arena shows
    // after each turn. (Played first: the computer combatants draw from the
    // one rand() of the process.)
    std::vector<std::vector<std::array<int, 4>>> heardOnce;
    {
        Match alone(computersOnly(), seed);
        ArenaFeedback feedback;
        heardOnce.push_back(shownFeedback(feedback));
        while (!alone.isGameOver()) {
            alone.playTurn({});
            feedback.readTurn(alone.board().getEvents());
            heardOnce.push_back(shownFeedback(feedback));
        }
    }
    const long long gameTurns = static_cast<long long>(heardOnce.size()) - 1;

    GUI gui;
    TestClock clock;
    TurnScheduler scheduler(clock);
    MatchLoop match(gui, computersOnly(), seed);
    GUITestAccess::onFrameShown(gui, [&clock] { clock.advance(slowFrame); });
    const Clock::time_point start = clock.now();
    const long long framesBefore = gui.framesShown();
    long long ticks = 0;
    bool sawAFall = false;
    while (turnsOf(match) < gameTurns) {
        match.awaitPass(scheduler);
        const int played = match.playPacedPass(scheduler);
        ASSERT_LE(played, TurnScheduler::catchUpTurns);
        ticks += played;
        const std::vector<std::array<int, 4>>& expected = heardOnce.at(static_cast<std::size_t>(turnsOf(match)));
        ASSERT_EQ(shownFeedback(GUITestAccess::feedback(gui)), expected) << "turn " << turnsOf(match);
        sawAFall = sawAFall || expected.size() > seatCount;
    }
    EXPECT_TRUE(sawAFall) << "nobody fell: no mark was compared";
    // Every turn of the clock whose start has come was played (the last
    // frame's few at most wait for the next), the count-down's included.
    const long long started = (clock.now() - start) / TurnScheduler::turnLength + 1;
    EXPECT_LE(ticks, started);
    EXPECT_GE(ticks, started - TurnScheduler::catchUpTurns);
    EXPECT_EQ(scheduler.restarts(), 0);
    // ... with a frame for about every 3.5 of them.
    const long long frames = gui.framesShown() - framesBefore;
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames * 3, ticks);
}

TEST_F(PacingTest, AMatchIsTheSameTurnForTurnHoweverFewFramesShowIt)
{
    GUI gui;
    std::string slowReplay;
    long long turns = 0;
    {
        TestClock clock;
        TurnScheduler scheduler(clock);
        MatchLoop match(gui, computersOnly(), seed);
        GUITestAccess::onFrameShown(gui, [&clock] { clock.advance(slowFrame); });
        while (turnsOf(match) < 1200) {
            match.awaitPass(scheduler);
            match.playPacedPass(scheduler);
        }
        GUITestAccess::onFrameShown(gui, nullptr);
        slowReplay = match.recording().getReplay().toText();
        turns = turnsOf(match);
    }
    // A frame for every turn.
    MatchLoop match(gui, computersOnly(), seed);
    while (turnsOf(match) < turns) match.playPass();
    EXPECT_EQ(match.recording().getReplay().toText(), slowReplay);
}

TEST_F(PacingTest, TheMainMenuShowsNoNewFrameUntilSomethingHappens)
{
    GUI gui;
    const Board arena(1, 3);
    gui.openMainMenu(MatchSetup());
    // The window's own first events (shown, exposed, focused) are read.
    for (int pass = 0; pass < 2; pass++) gui.menuPass(arena);
    const long long settled = gui.framesShown();
    for (int pass = 0; pass < 20; pass++) gui.menuPass(arena);
    EXPECT_EQ(gui.framesShown(), settled) << "the menu nobody touched was drawn again";
    // A key moves the selection: one frame shows it.
    tapKey(SDLK_DOWN);
    for (int pass = 0; pass < 20; pass++) gui.menuPass(arena);
    EXPECT_EQ(gui.framesShown(), settled + 1);
}

TEST_F(PacingTest, ThePauseScreenShowsNoNewFrameAndPlaysNoTurnUntilSomethingHappens)
{
    GUI gui;
    MatchLoop match(gui, MatchSetup(), seed);
    playPastCountdown(match);
    tapKey(SDLK_ESCAPE);
    match.playPass();
    ASSERT_TRUE(match.isPaused());
    match.playPass();
    const long long paused = gui.framesShown();
    const long long turns = turnsOf(match);
    TestClock clock;
    TurnScheduler scheduler(clock);
    // Waiting on the pause screen with nothing happening: no frame, no turn,
    // and the schedule holds.
    for (int pass = 0; pass < 3; pass++) {
        match.awaitPass(scheduler);
        EXPECT_EQ(match.playPacedPass(scheduler), 0);
    }
    EXPECT_EQ(gui.framesShown(), paused);
    EXPECT_EQ(turnsOf(match), turns);
    EXPECT_TRUE(scheduler.isPaused());
    // A key moves the pause menu's selection: one frame shows it.
    tapKey(SDLK_DOWN);
    for (int pass = 0; pass < 2; pass++) {
        match.awaitPass(scheduler);
        match.playPacedPass(scheduler);
    }
    EXPECT_EQ(gui.framesShown(), paused + 1);
}
