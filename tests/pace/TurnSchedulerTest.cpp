// TurnSchedulerTest.cpp -- the turn deadlines on a clock the test moves by
// hand: a turn that ran late, a long stall, a pause, and the readout's sums.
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

TEST(TurnSchedulerTest, EachTurnStartsTwentyMillisecondsAfterTheLastWhateverItsWork)
{
    HandClock clock;
    const Clock::time_point start = clock.now();
    TurnScheduler scheduler(clock);
    const Clock::duration works[] = {0ms, 5ms, 19ms, 12ms};
    for (const Clock::duration work : works) {
        clock.work(work);
        scheduler.waitForNextTurn();
    }
    EXPECT_EQ(clock.now() - start, 4 * TurnScheduler::turnLength);
    EXPECT_EQ(clock.sleeps, (std::vector<Clock::duration>{20ms, 15ms, 1ms, 8ms}));
}

TEST(TurnSchedulerTest, ALateTurnShortensTheNextPauseAndKeepsTheSchedule)
{
    HandClock clock;
    const Clock::time_point start = clock.now();
    TurnScheduler scheduler(clock);
    clock.work(35ms);  // 15 ms past the second turn's start: no sleep
    scheduler.waitForNextTurn();
    clock.work(2ms);  // the next start is 40 ms after the first
    scheduler.waitForNextTurn();
    EXPECT_EQ(clock.sleeps, (std::vector<Clock::duration>{3ms}));
    EXPECT_EQ(clock.now() - start, 40ms);
    EXPECT_EQ(scheduler.restarts(), 0);
    // A thousand turns later the schedule has not drifted.
    for (int i = 0; i < 1000; i++) {
        clock.work(7ms);
        scheduler.waitForNextTurn();
    }
    EXPECT_EQ(clock.now() - start, 1002 * TurnScheduler::turnLength);
}

TEST(TurnSchedulerTest, ALongStallRestartsTheScheduleInsteadOfRacing)
{
    HandClock clock;
    TurnScheduler scheduler(clock);
    // Exactly the allowed lateness still catches up ...
    clock.work(TurnScheduler::turnLength + TurnScheduler::stallTurns * TurnScheduler::turnLength);
    scheduler.waitForNextTurn();
    EXPECT_EQ(scheduler.restarts(), 0);
    // ... a second more does not: the next turns are spaced from now.
    clock.work(1s);
    scheduler.waitForNextTurn();
    EXPECT_EQ(scheduler.restarts(), 1);
    const Clock::time_point resumed = clock.now();
    clock.sleeps.clear();
    for (int i = 0; i < 3; i++) {
        clock.work(1ms);
        scheduler.waitForNextTurn();
    }
    EXPECT_EQ(clock.sleeps, (std::vector<Clock::duration>{19ms, 19ms, 19ms}));
    EXPECT_EQ(clock.now() - resumed, 3 * TurnScheduler::turnLength);
}

TEST(TurnSchedulerTest, APauseCountsNoTurnAndResumingStartsAFreshSchedule)
{
    HandClock clock;
    TurnScheduler scheduler(clock);
    clock.work(3ms);
    scheduler.waitForNextTurn();
    ASSERT_EQ(scheduler.turnsScheduled(), 1);
    scheduler.pause();
    for (int i = 0; i < 100; i++) {
        clock.work(4ms);
        scheduler.waitForNextTurn();
    }
    EXPECT_EQ(scheduler.turnsScheduled(), 1);
    // Paused frames still come at the usual pace, and never spin.
    EXPECT_EQ(clock.sleeps.back(), TurnScheduler::turnLength);
    scheduler.resume();
    EXPECT_EQ(scheduler.turnsScheduled(), 0);
    const Clock::time_point resumed = clock.now();
    clock.work(5ms);
    scheduler.waitForNextTurn();
    EXPECT_EQ(clock.now() - resumed, TurnScheduler::turnLength);
    EXPECT_EQ(scheduler.restarts(), 0);
}

TEST(PaceMeterTest, ReadsTurnsPerSecondAndWorkOverTheLastSecond)
{
    PaceMeter meter;
    EXPECT_EQ(meter.framesPerSecond(), 0);
    Clock::time_point t{};
    // An old slow stretch that falls out of the window ...
    for (int i = 0; i < 10; i++, t += 40ms) meter.recordFrame(t, 30ms);
    // ... then a full window at 50 a second with 4 ms of work, one of 9.
    for (std::size_t i = 0; i < PaceMeter::window; i++, t += 20ms) meter.recordFrame(t, i == 7 ? 9ms : 4ms);
    EXPECT_NEAR(meter.framesPerSecond(), 50.0, 1e-9);
    EXPECT_NEAR(meter.meanWorkMilliseconds(), (49 * 4.0 + 9.0) / 50, 1e-9);
    EXPECT_NEAR(meter.worstWorkMilliseconds(), 9.0, 1e-9);
}

TEST(PaceReportTest, SummarisesTheRunsRateSpreadAndProcessorShare)
{
    PaceReport report;
    Clock::time_point t{};
    // 101 frames over 2 s; work 1..100 ms, and one of 500.
    for (int i = 0; i <= 100; i++, t += 20ms) report.recordFrame(t, i == 100 ? 500ms : (i + 1) * 1ms);
    EXPECT_EQ(report.summary(0.5),
              "pace: 101 frames in 2.00 s, 50.00 per second; frame work ms p50 51.00 p90 91.00 p99 100.00 max "
              "500.00; cpu 0.50 s, 25.0 % of one core");
}
