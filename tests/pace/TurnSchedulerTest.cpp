// TurnSchedulerTest.cpp -- the turn deadlines on a clock the test moves by
// hand: slow frames that leave their turns to be played unseen, the most
// turns a frame, a long stall, a pause, and the readout's sums.
#include <gtest/gtest.h>

#include <vector>

#include "PaceMeter.h"
#include "PaceReport.h"
#include "TurnScheduler.h"

namespace {

using namespace std::chrono_literals;
using Clock = TurnScheduler::Clock;

// Time stands still until the test or a sleep moves it.
class HandClock : public TurnScheduler::TimeSource {
public:
    Clock::time_point now() const override { return current; }
    void sleepUntil(Clock::time_point moment) override
    {
        sleeps.push_back(moment - current);
        if (moment > current) current = moment;
    }
    void work(Clock::duration d) { current += d; }

    Clock::time_point current{};
    std::vector<Clock::duration> sleeps;
};

}  // namespace

// Plays what the scheduler says is due, each turn's work taking turnWork
// and every frame frameWork before it; returns the turns of each frame.
std::vector<int> playFrames(TurnScheduler& scheduler, HandClock& clock, int frames, Clock::duration frameWork,
                            Clock::duration turnWork)
{
    std::vector<int> turnsOfFrames;
    for (int frame = 0; frame < frames; frame++) {
        scheduler.waitForNextTurn();
        clock.work(frameWork);
        const int due = scheduler.turnsDue();
        clock.work(due * turnWork);
        scheduler.turnsPlayed(due);
        turnsOfFrames.push_back(due);
    }
    return turnsOfFrames;
}

TEST(TurnSchedulerTest, AFrameThatFitsInATurnShowsEveryTurnAndTheScheduleNeverDrifts)
{
    HandClock clock;
    const Clock::time_point start = clock.now();
    TurnScheduler scheduler(clock);
    EXPECT_TRUE(scheduler.isTurnDue()) << "the first turn starts at once";
    const std::vector<int> turns = playFrames(scheduler, clock, 1000, 12ms, 3ms);
    EXPECT_EQ(turns, std::vector<int>(1000, 1));
    // The 1000th turn was played 999 turns after the first, whatever the
    // frames' work: the sleeps took it up.
    EXPECT_EQ(scheduler.turnsScheduled(), 1000);
    EXPECT_EQ(clock.now() - start, 999 * TurnScheduler::turnLength + 15ms);
    EXPECT_FALSE(scheduler.isTurnDue());
    EXPECT_EQ(scheduler.turnsDue(), 0);
    EXPECT_EQ(scheduler.restarts(), 0);
}

TEST(TurnSchedulerTest, SlowFramesPlayTheTurnsDueUnseenAndKeepTheClock)
{
    // Frames of work w leave the turns due meanwhile to the next frame.
    const struct {
        Clock::duration frameWork;
        int turnsPerFrame;
    } cases[] = {
        {19ms, 1},
        {30ms, 2},
        {50ms, 3},
        {95ms, 5},
    };
    for (const auto& c : cases) {
        HandClock clock;
        const Clock::time_point start = clock.now();
        TurnScheduler scheduler(clock);
        const std::vector<int> turns = playFrames(scheduler, clock, 200, c.frameWork, 0ms);
        long long played = 0;
        for (const int n : turns) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, TurnScheduler::catchUpTurns);
            played += n;
        }
        // Every turn whose start has come has been played: the match kept
        // the clock, and the frames came as often as their work allows.
        const long long started = (clock.now() - start) / TurnScheduler::turnLength + 1;
        EXPECT_GE(played, started - TurnScheduler::catchUpTurns) << c.frameWork.count();
        EXPECT_LE(played, started) << c.frameWork.count();
        EXPECT_EQ(turns.back(), c.turnsPerFrame) << c.frameWork.count();
        EXPECT_EQ(scheduler.restarts(), 0) << c.frameWork.count();
    }
}

TEST(TurnSchedulerTest, AFrameNeverWaitsForMoreThanFiveTurnsAndALongerStallRestartsTheSchedule)
{
    HandClock clock;
    TurnScheduler scheduler(clock);
    scheduler.turnsPlayed(scheduler.turnsDue());
    // Exactly five turns behind: five are played, then the sixth due.
    clock.work(TurnScheduler::turnLength + TurnScheduler::stallTurns * TurnScheduler::turnLength);
    EXPECT_EQ(scheduler.turnsDue(), TurnScheduler::catchUpTurns);
    scheduler.turnsPlayed(TurnScheduler::catchUpTurns);
    EXPECT_EQ(scheduler.turnsDue(), 1);
    scheduler.turnsPlayed(1);
    EXPECT_EQ(scheduler.restarts(), 0);
    // A second's stall: the schedule starts again from now with one turn,
    // rather than racing through fifty.
    clock.work(1s);
    EXPECT_EQ(scheduler.turnsDue(), 1);
    EXPECT_EQ(scheduler.restarts(), 1);
    scheduler.turnsPlayed(1);
    const Clock::time_point resumed = clock.now();
    EXPECT_EQ(scheduler.turnsDue(), 0);
    scheduler.waitForNextTurn();
    EXPECT_EQ(clock.now() - resumed, TurnScheduler::turnLength);
    EXPECT_EQ(scheduler.turnsDue(), 1);
}

TEST(TurnSchedulerTest, APauseCountsNoTurnAndResumingStartsAFreshSchedule)
{
    HandClock clock;
    TurnScheduler scheduler(clock);
    scheduler.turnsPlayed(scheduler.turnsDue());
    ASSERT_EQ(scheduler.turnsScheduled(), 1);
    scheduler.pause();
    clock.work(10s);
    EXPECT_FALSE(scheduler.isTurnDue());
    EXPECT_EQ(scheduler.turnsDue(), 0);
    scheduler.turnsPlayed(3);
    EXPECT_EQ(scheduler.turnsScheduled(), 1);
    // Waiting while paused never spins.
    scheduler.waitForNextTurn();
    EXPECT_EQ(clock.sleeps.back(), TurnScheduler::turnLength);
    scheduler.resume();
    EXPECT_EQ(scheduler.turnsScheduled(), 0);
    EXPECT_EQ(scheduler.turnsDue(), 1);
    EXPECT_EQ(scheduler.restarts(), 0);
}

TEST(PaceMeterTest, ReadsTurnsFramesUndrawnShareAndWorkOverTheLastSecond)
{
    PaceMeter meter;
    EXPECT_EQ(meter.framesPerSecond(), 0);
    EXPECT_EQ(meter.turnsPerSecond(), 0);
    EXPECT_EQ(meter.undrawnShare(), 0);
    Clock::time_point t{};
    // An old slow stretch that falls out of the window ...
    for (int i = 0; i < 10; i++, t += 100ms) meter.recordFrame(t, 90ms, 5);
    // ... then a full window at 50 a second with 4 ms of work, one of 9.
    for (std::size_t i = 0; i < PaceMeter::window; i++, t += 20ms) meter.recordFrame(t, i == 7 ? 9ms : 4ms, 1);
    EXPECT_NEAR(meter.framesPerSecond(), 50.0, 1e-9);
    EXPECT_NEAR(meter.turnsPerSecond(), 50.0, 1e-9);
    EXPECT_EQ(meter.undrawnShare(), 0);
    EXPECT_NEAR(meter.meanWorkMilliseconds(), (49 * 4.0 + 9.0) / 50, 1e-9);
    EXPECT_NEAR(meter.worstWorkMilliseconds(), 9.0, 1e-9);
    // Slow frames, 60 ms apart, each playing the three turns due: the turns
    // keep the pace, the frames do not, and two turns in three go unseen.
    for (std::size_t i = 0; i < PaceMeter::window; i++, t += 60ms) meter.recordFrame(t, 55ms, 3);
    EXPECT_NEAR(meter.turnsPerSecond(), 50.0, 1e-9);
    EXPECT_NEAR(meter.framesPerSecond(), 1000.0 / 60, 1e-9);
    EXPECT_NEAR(meter.undrawnShare(), 2.0 / 3, 1e-9);
}

TEST(PaceReportTest, SummarisesTheRunsRateSpreadAndProcessorShare)
{
    PaceReport report;
    Clock::time_point t{};
    // 101 frames over 2 s; work 1..100 ms, and one of 500; the frames from
    // the 51st on play two turns each, the last one's after the span.
    for (int i = 0; i <= 100; i++, t += 20ms) report.recordFrame(t, i == 100 ? 500ms : (i + 1) * 1ms, i < 50 ? 1 : 2);
    EXPECT_EQ(report.summary(0.5, 2),
              "pace: 152 turns and 101 frames in 2.00 s, 75.00 turns/s, 50.00 frames/s, 33.6 % of turns not drawn; "
              "frame work ms p50 51.00 p90 91.00 p99 100.00 max 500.00; cpu 0.50 s, 25.0 % of one core; 2 restarts");
}
