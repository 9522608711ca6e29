// PauseTest.cpp -- a paused match through real events and the real match
// loop: the frame holds still over a board that does not move, keys on the
// pause screen lay nothing, and after resuming the match goes on turn for
// turn as if it had never stopped; the pause screen starts new matches and
// keeps the match's replay.
#include <functional>
#include <sstream>

#include "GUITestAccess.h"
#include "GuiFixture.h"
#include "LockstepHost.h"
#include "MatchLoop.h"
#include "NetMatchLoop.h"
#include "ReplayCatalogue.h"
#include "ReplayPlayer.h"
#include "ScriptedMatch.h"

namespace {

constexpr unsigned int seed = 11;

// What a turn leaves on the board, written out so that two runs compare.
std::string stateOf(const Board& board)
{
    std::ostringstream out;
    out << "clock " << board.getTimer();
    for (const Character* c : board.getPlayers()) {
        out << " | " << c->GetplayerId() << (c->isDead() ? " dead" : "") << " at " << c->Getx() << ","
            << c->Gety();
    }
    for (const Bomb& b : board.getBombs()) out << " | bomb " << b.Getx() << "," << b.Gety();
    out << " | " << board.getExplosions().size() << " burning, " << board.getItems().size() << " items";
    return out.str();
}

std::vector<Uint32> shownPixels(GUI& gui)
{
    std::vector<Uint32> pixels(600 * 725);
    EXPECT_EQ(SDL_RenderReadPixels(GUITestAccess::renderer(gui), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   600 * static_cast<int>(sizeof(Uint32))),
              0)
        << SDL_GetError();
    return pixels;
}

// Pure white pixels over the middle of the arena, where the count-down's
// numbers stand; the test art has none there.
int whiteInArenaMiddle(const std::vector<Uint32>& pixels)
{
    int white = 0;
    for (int y = 325; y < 525; y++) {
        for (int x = 200; x < 400; x++) white += (pixels[y * 600 + x] & 0xffffff) == 0xffffff ? 1 : 0;
    }
    return white;
}

int brightness(Uint32 pixel) { return ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff); }

constexpr int turnsPlayed = 150;
constexpr int walkFrom = 3;
constexpr int pauseAfter = 60;
constexpr int pausedPasses = 8;

// The states after each turn of a seeded match in which the first person
// walks right from turn 3; with pauseOnce, Escape pauses it after turn 60,
// for a few passes during which the bomb key is pressed and released.
std::vector<std::string> playSeededMatch(bool pauseOnce)
{
    GUI gui;
    MatchLoop match(gui, MatchSetup(), seed);
    playPastCountdown(match);
    std::vector<std::string> states;
    int pass = 0;
    while (static_cast<int>(states.size()) < turnsPlayed) {
        if (pass == walkFrom) pushKey(SDLK_RIGHT, true);
        if (pauseOnce && pass == pauseAfter) tapKey(SDLK_ESCAPE);
        match.playPass();
        pass++;
        states.push_back(stateOf(match.board()));
        if (pauseOnce && pass == pauseAfter + 1) {
            EXPECT_TRUE(match.isPaused()) << "Escape pauses once its turn has run";
            const std::string before = stateOf(match.board());
            std::vector<Uint32> firstFrame;
            for (int p = 0; p < pausedPasses; p++) {
                if (p == 2) tapKey(SDLK_KP_0);
                match.playPass();
                const std::vector<Uint32> frame = shownPixels(gui);
                if (firstFrame.empty()) firstFrame = frame;
                EXPECT_TRUE(frame == firstFrame) << "paused frame " << p << " differs from the first";
                EXPECT_EQ(stateOf(match.board()), before) << "paused pass " << p;
                EXPECT_TRUE(match.isPaused());
            }
            tapKey(SDLK_ESCAPE);
            match.playPass();
            EXPECT_FALSE(match.isPaused()) << "Escape resumes";
            EXPECT_EQ(stateOf(match.board()), before) << "resuming runs no turn of its own";
            pass++;
        }
    }
    return states;
}

}  // namespace

using PauseTest = GuiTest;

TEST_F(PauseTest, APausedMatchHoldsStillAndResumesTurnForTurn)
{
    const std::vector<std::string> straight = playSeededMatch(false);
    const std::vector<std::string> paused = playSeededMatch(true);
    ASSERT_EQ(straight.size(), paused.size());
    for (std::size_t turn = 0; turn < straight.size(); turn++) {
        ASSERT_EQ(paused[turn], straight[turn]) << "turn " << turn + 1;
    }
    EXPECT_NE(straight[walkFrom + 20], straight[walkFrom]) << "the match moved at all";
}

TEST_F(PauseTest, ThePausedFrameDimsTheArenaBehindAPlainPanel)
{
    GUI gui;
    MatchLoop match(gui, MatchSetup(), seed);
    playPastCountdown(match);
    match.playPass();
    const std::vector<Uint32> playing = shownPixels(gui);
    tapKey(SDLK_p);
    match.playPass();
    match.playPass();
    ASSERT_TRUE(match.isPaused()) << "P pauses";
    const std::vector<Uint32> paused = shownPixels(gui);
    // The bottom row of the arena lies below every line of the pause screen.
    long long playingLight = 0, pausedLight = 0;
    for (int x = 0; x < 600; x++) {
        playingLight += brightness(playing[720 * 600 + x]);
        pausedLight += brightness(paused[720 * 600 + x]);
    }
    EXPECT_LT(pausedLight * 2, playingLight) << "the arena is dimmed";
    // The menu stands on a panel of one plain colour, with white words on it.
    const Uint32 panel = paused[362 * 600 + 45] & 0xffffff;
    int plain = 0, white = 0;
    for (Uint32 pixel : paused) {
        plain += (pixel & 0xffffff) == panel ? 1 : 0;
        white += (pixel & 0xffffff) == 0xffffff ? 1 : 0;
    }
    EXPECT_GT(plain, 400 * 300) << "no plain panel behind the menu";
    EXPECT_GT(white, 1000) << "no words on the panel";
}

TEST_F(PauseTest, LosingFocusPausesAndQPausedQuits)
{
    GUI gui;
    MatchLoop match(gui, MatchSetup(), seed);
    playPastCountdown(match);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = 1;
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    match.playPass();
    EXPECT_TRUE(match.isPaused());
    EXPECT_FALSE(match.isOver());
    tapKey(SDLK_q);
    match.playPass();
    EXPECT_TRUE(match.isOver());
}

TEST_F(PauseTest, ThePauseMenuStartsANewMatchOfAnotherLineUp)
{
    GUI gui;
    MatchLoop match(gui, MatchSetup(), seed);
    playPastCountdown(match);
    match.playPass();
    tapKey(SDLK_ESCAPE);
    match.playPass();
    // Resume is selected; below it the new match, then the people: one more
    // makes two, and a computer combatant gives way to keep four in all.
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT, SDLK_UP}) tapKey(key);
    match.playPass();
    EXPECT_FALSE(match.takeStartedMatch().has_value()) << "nothing started before Return";
    EXPECT_TRUE(match.isPaused());
    tapKey(SDLK_RETURN);
    match.playPass();
    EXPECT_FALSE(match.isPaused()) << "the new match plays at once";
    const std::optional<MatchSetup> started = match.takeStartedMatch();
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->humans, 2);
    EXPECT_EQ(started->ais, 2);
    EXPECT_EQ(match.board().getNumberOfPlayers(), 2);
    EXPECT_EQ(match.scores(), (std::vector<int>{0, 0, 0, 0}));
    // It opens with its own count-down; Return, slot 4's bomb key, started
    // it: its release lays nothing.
    EXPECT_TRUE(match.isCountingDown());
    playPastCountdown(match);
    EXPECT_EQ(match.board().getTimer(), Board::gameTurns) << "a fresh arena";
    match.playPass();
    EXPECT_TRUE(match.board().getBombs().empty());
}

TEST_F(PauseTest, LeavingFromThePauseMenuEndsTheMatchWithItsChoice)
{
    GUI gui;
    gui.offerLeaving(true);
    MatchLoop match(gui, MatchSetup(), seed);
    playPastCountdown(match);
    tapKey(SDLK_p);
    match.playPass();
    match.playPass();
    ASSERT_TRUE(match.isPaused());
    // The last item but Quit is the way back to the main menu.
    tapKey(SDLK_UP);
    tapKey(SDLK_UP);
    tapKey(SDLK_RETURN);
    match.playPass();
    EXPECT_TRUE(match.isOver());
    EXPECT_FALSE(gui.isCloseRequested()) << "the window stays for the main menu";
    const std::optional<MenuChoice> choice = match.takeLeavingChoice();
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->kind, MenuChoice::Kind::leave);
}

TEST_F(PauseTest, TheCountDownShowsOverTheArenaAndPlaysNoTurn)
{
    GUI gui;
    MatchLoop match(gui, MatchSetup(), seed);
    const Character& person = *match.board().getPlayers()[0];
    const double startX = person.Getx();
    pushKey(SDLK_RIGHT, true);
    int passes = 0;
    while (match.isCountingDown()) {
        if (passes == 10) tapKey(SDLK_KP_0);
        match.playPass();
        passes++;
        ASSERT_GT(whiteInArenaMiddle(shownPixels(gui)), 100) << "no number over the arena at pass " << passes;
        ASSERT_EQ(match.board().getTimer(), Board::gameTurns) << "a turn played at pass " << passes;
        ASSERT_EQ(person.Getx(), startX);
        ASSERT_LE(passes, MatchLoop::countdownFrom * MatchLoop::passesPerCount);
    }
    EXPECT_EQ(passes, MatchLoop::countdownFrom * MatchLoop::passesPerCount) << "about a second and a half";
    match.playPass();
    EXPECT_EQ(match.board().getTimer(), Board::gameTurns - 1) << "the first turn follows at once";
    EXPECT_GT(person.Getx(), startX) << "the key held through the count-down steers the first turn";
    EXPECT_TRUE(match.board().getBombs().empty()) << "a bomb asked for before the first turn is not laid";
    EXPECT_EQ(whiteInArenaMiddle(shownPixels(gui)), 0) << "the number outstays the count-down";
    pushKey(SDLK_RIGHT, false);
}

TEST_F(PauseTest, AMatchAcrossMachinesCountsDownBeforeItsFirstTurn)
{
    GUI gui;
    MatchSetup alone;
    alone.humans = 1;
    alone.ais = 1;
    std::ostringstream log;
    // One seat of people: the match begins at once, nobody to wait for.
    LockstepHost host(0, alone, seed, log);
    NetMatchLoop match(gui, host, &host, "hosting");
    int passes = 0;
    while (!match.isPlaying() && passes < 100) {
        match.playPass();
        passes++;
    }
    ASSERT_TRUE(match.isPlaying());
    for (int pass = 1; pass < MatchLoop::countdownFrom * MatchLoop::passesPerCount; pass++) {
        match.playPass();
        ASSERT_EQ(host.getTurnsPlayed(), 0) << "pass " << pass << " of the count-down";
    }
    for (int pass = 0; pass < 10 && host.getTurnsPlayed() == 0; pass++) match.playPass();
    EXPECT_GT(host.getTurnsPlayed(), 0) << "no turn after the count-down";
}

// "Keep this replay", at this machine and across machines: the match as far
// as it has come is kept in the player's folder and played back headless to
// the board it stands on, the menu says where and stays open, and the
// Replays screen lists it.
TEST_F(PauseTest, ThePauseMenuKeepsTheMatchSoFarAndTheReplaysScreenListsIt)
{
    MatchSetup alone;
    alone.humans = 1;
    alone.ais = 1;
    for (const bool acrossMachines : {false, true}) {
        const std::string user = runDir + (acrossMachines ? "/across/" : "/here/");
        GUI gui;
        gui.keepReplaysIn(ConfigFolder(user));
        std::ostringstream log;
        std::optional<MatchLoop> here;
        std::optional<LockstepHost> host;
        std::optional<NetMatchLoop> across;
        std::function<void()> pass;
        std::function<const MatchRecorder&()> recording;
        if (acrossMachines) {
            host.emplace(0, alone, seed, log);
            across.emplace(gui, *host, &*host, "hosting");
            pass = [&] { across->playPass(); };
            recording = [&]() -> const MatchRecorder& { return *across->recording(); };
        } else {
            here.emplace(gui, alone, seed);
            pass = [&] { here->playPass(); };
            recording = [&]() -> const MatchRecorder& { return here->recording(); };
        }
        // Past the count-down and into play.
        for (int k = 0; k < MatchLoop::countdownFrom * MatchLoop::passesPerCount + 60; k++) pass();
        tapKey(SDLK_ESCAPE);
        pass();
        ASSERT_TRUE(gui.isPaused()) << acrossMachines;
        const std::string noteColour = "rgb(255,120,96)";
        pass();
        EXPECT_EQ(lastFrame(gui).countOf(noteColour), 0) << acrossMachines;

        // Up from Resume: Quit, then "Keep this replay". Across machines the
        // pass plays a turn after the keys are read.
        const long long turnsSoFar = recording().getReplay().getTurns();
        ASSERT_GT(turnsSoFar, 30) << acrossMachines;
        for (SDL_Keycode key : {SDLK_UP, SDLK_UP, SDLK_RETURN}) tapKey(key);
        pass();
        EXPECT_TRUE(gui.isPaused()) << acrossMachines << ": the pause menu stays";
        EXPECT_FALSE(gui.isCloseRequested());
        const std::vector<ReplayEntry> entries = ReplayCatalogue(user).list();
        ASSERT_EQ(entries.size(), 1u) << acrossMachines;
        EXPECT_EQ(GUITestAccess::menus(gui).top().note(), "Kept as " + entries[0].fileName) << acrossMachines;
        pass();
        EXPECT_GT(lastFrame(gui).countOf(noteColour), 100) << acrossMachines << ": the note is not shown";
        const ReplayReading read = ReplayReader::readFile(entries[0].path);
        ASSERT_EQ(read.error, "") << acrossMachines;
        EXPECT_EQ(read.replay.getTurns(), turnsSoFar) << acrossMachines;
        if (!acrossMachines) {
            // Paused, the match stands where it was kept.
            ReplayPlayer headless(read.replay);
            while (!headless.isFinished()) headless.playTurn();
            EXPECT_EQ(headless.getDivergence(), "");
            EXPECT_EQ(boardFingerprint(headless.getBoard()), boardFingerprint(here->board()));
        } else {
            // The others play on: this machine's seat stands meanwhile.
            const long long before = host->getTurnsPlayed();
            for (int k = 0; k < 10; k++) pass();
            EXPECT_GT(host->getTurnsPlayed(), before) << "the match across machines stood still";
        }

        // Up again: How to play, Settings, then Replays, which lists the
        // kept one.
        for (SDL_Keycode key : {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RETURN}) tapKey(key);
        pass();
        const Menu& screen = GUITestAccess::menus(gui).top();
        ASSERT_EQ(screen.title(), "Replays") << acrossMachines;
        EXPECT_EQ(screen.items()[0].text(), replayEntryText(entries[0])) << acrossMachines;
    }
}
