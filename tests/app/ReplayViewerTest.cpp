// ReplayViewerTest.cpp -- replays in the window: a match played with real
// key events recorded by the match loop and played back headless to the same
// board; a replay watched with keys pushed into SDL's queue while it plays, a
// clock that never sleeps, and the match it shows held against the same
// replay played headless.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Audio.h"
#include "GUITestAccess.h"
#include "GuiFixture.h"
#include "SdlHandles.h"
#include "MatchLoop.h"
#include "ReplayPlayer.h"
#include "ReplayViewer.h"
#include "ScriptedMatch.h"

namespace {

// Time that passes only when the scheduler sleeps: frames come as fast as
// they are drawn.
class InstantTime : public TurnScheduler::TimeSource {
public:
    TurnScheduler::Clock::time_point now() const override { return moment; }
    void sleepUntil(TurnScheduler::Clock::time_point wanted) override
    {
        if (wanted > moment) moment = wanted;
    }

private:
    TurnScheduler::Clock::time_point moment{};
};

void pushFocusLost()
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void pushQuit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The keys of every person's slot and the laptop's bomb keys: in a replay
// none of them may steer anyone. (Left and Right go back and on.)
const SDL_Keycode playingKeys[] = {SDLK_DOWN, SDLK_UP,   SDLK_KP_0, SDLK_z, SDLK_d,      SDLK_SPACE,
                                   SDLK_KP_8, SDLK_KP_6, SDLK_i,    SDLK_l, SDLK_RETURN, SDLK_RCTRL};

// Two games of a person against three computer combatants: the first ends at
// turn 914.
constexpr long long recordedTurns = 1000;

// A key pressed (+) or let go (-), or tapped (both).
struct KeyMove {
    SDL_Keycode key;
    char how;
};

void pushMoves(const std::vector<KeyMove>& moves)
{
    for (const KeyMove& move : moves) {
        if (move.how == '+' || move.how == '-') {
            pushKey(move.key, move.how == '+');
        } else {
            tapKey(move.key);
        }
    }
}

// Frames of viewer, each of which must play turnsPerFrame turns.
void expectTurnsPerFrame(ReplayViewer& viewer, const ReplayPlayer& player, int turnsPerFrame, const char* what)
{
    for (int frame = 0; frame < 3; frame++) {
        const long long before = player.getTurnsPlayed();
        viewer.showFrame();
        EXPECT_EQ(player.getTurnsPlayed() - before, turnsPerFrame) << what << ", frame " << frame;
    }
}

// How many pixels of the box at (left, top) disagree with text as the font
// draws it there by itself: ink where the font leaves none, or none where it
// inks. Bright is ink: the words are white on a dark plate.
int inkMismatches(const Frame& frame, TTF_Font* font, const std::string& text, int left, int top)
{
    const SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    EXPECT_TRUE(drawn) << TTF_GetError();
    if (!drawn) return -1;
    const SurfacePtr argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    int mismatches = 0;
    for (int y = 0; y < argb->h; y++) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; x++) {
            const int alpha = static_cast<int>(row[x] >> 24);
            const SDL_Color shown = frame.at(left + x, top + y);
            const int brightness = std::min({shown.r, shown.g, shown.b});
            if ((alpha >= 200 && brightness < 150) || (alpha < 40 && brightness >= 150)) mismatches++;
        }
    }
    return mismatches;
}

// The strip's word, at its left, as the font draws it.
void expectStateWord(GUI& gui, const Frame& frame, const std::string& word)
{
    int w = 0, h = 0;
    TTF_SizeUTF8(GUITestAccess::textFont(gui), word.c_str(), &w, &h);
    const int top = ReplayBar::top + ReplayBar::height / 2 - h / 2;
    EXPECT_EQ(inkMismatches(frame, GUITestAccess::textFont(gui), word, ReplayBar::margin, top), 0) << word;
}

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The played part of the track ends where the turns played say.
void expectPlayedWidth(const Frame& frame, int width, const std::string& what)
{
    const SDL_Rect& track = ReplayBar::track;
    const int y = track.y + track.h / 2;
    int played = 0;
    while (played < track.w && sameColour(frame.at(track.x + played, y), ReplayBar::playedColour)) played++;
    EXPECT_EQ(played, width) << what;
    if (played < track.w) {
        EXPECT_TRUE(sameColour(frame.at(track.x + played, y), ReplayBar::trackColour)) << what;
    }
}

// The board of a straight playback after every turn of replay.
std::vector<std::string> straightDigests(const Replay& replay)
{
    ReplayPlayer straight(replay);
    std::vector<std::string> digests{boardDigest(straight.getBoard())};
    while (!straight.isFinished()) {
        straight.playTurn();
        digests.push_back(boardDigest(straight.getBoard()));
    }
    return digests;
}

}  // namespace

using ReplayViewerTest = GuiTest;

TEST_F(ReplayViewerTest, AMatchPlayedWithKeysIsRecordedToPlayBackHeadlessAlike)
{
    GUI gui;
    MatchSetup setup;
    setup.humans = 2;
    setup.ais = 2;
    MatchLoop match(gui, setup, 20240611u);
    playPastCountdown(match);
    // Both people walk, turn and lay bombs: the first with the arrows and
    // keypad 0, the second with z q s d and Space.
    const struct {
        int pass;
        SDL_Keycode key;
        bool pressed;
    } keys[] = {{2, SDLK_DOWN, true},   {30, SDLK_KP_0, true}, {31, SDLK_KP_0, false}, {40, SDLK_DOWN, false},
                {41, SDLK_RIGHT, true}, {5, SDLK_s, true},     {25, SDLK_SPACE, true}, {26, SDLK_SPACE, false},
                {60, SDLK_s, false},    {61, SDLK_q, true},    {90, SDLK_RIGHT, false}, {120, SDLK_KP_0, true},
                {121, SDLK_KP_0, false}};
    for (int pass = 0; pass < 400; pass++) {
        for (const auto& key : keys) {
            if (key.pass == pass) pushKey(key.key, key.pressed);
        }
        match.playPass();
    }
    const Replay& recorded = match.recording().getReplay();
    ASSERT_EQ(recorded.getTurns(), 400);
    ASSERT_GT(recorded.getRunCount(), 4) << "the people's keys should show in the runs";

    ReplayPlayer headless(recorded);
    while (!headless.isFinished()) headless.playTurn();
    EXPECT_EQ(headless.getDivergence(), "");
    EXPECT_EQ(headless.getScores(), match.scores());
    EXPECT_EQ(boardFingerprint(headless.getBoard()), boardFingerprint(match.board()));
}

TEST_F(ReplayViewerTest, TheWindowShowsTheRecordedMatchWhateverKeysArePressed)
{
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, recordedTurns);
    ASSERT_FALSE(live.replay.getGamesOver().empty());

    GUI gui;
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer shown(live.replay);
    ReplayViewer viewer(gui, shown, scheduler);
    pushKey(SDLK_TAB, true);
    for (int frame = 0; !shown.isFinished() && frame < recordedTurns; frame++) {
        // Keys held and released, bombs asked for, every frame.
        const SDL_Keycode key = playingKeys[frame % (sizeof playingKeys / sizeof playingKeys[0])];
        pushKey(key, frame % 2 == 0);
        viewer.showFrame();
    }
    pushKey(SDLK_TAB, false);
    ASSERT_TRUE(shown.isFinished());
    EXPECT_EQ(shown.getDivergence(), "");

    ReplayPlayer headless(live.replay);
    while (!headless.isFinished()) headless.playTurn();
    EXPECT_EQ(shown.getTurnsPlayed(), recordedTurns);
    EXPECT_EQ(shown.getScores(), headless.getScores());
    EXPECT_EQ(shown.getScores(), live.scores);
    EXPECT_EQ(boardFingerprint(shown.getBoard()), boardFingerprint(headless.getBoard()));
    EXPECT_EQ(boardFingerprint(shown.getBoard()), live.finalBoard);
}

// The match's keys, as a match has them: Tab held hurries it along.
TEST_F(ReplayViewerTest, PausePlaysNoTurnAndTheFastForwardKeyHeldPlaysFourAFrame)
{
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, recordedTurns);
    GUI gui;
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer player(live.replay);
    ReplayViewer viewer(gui, player, scheduler);
    const struct {
        const char* what;
        std::vector<KeyMove> moves;
        int turnsPerFrame;
        bool focusLost = false;
    } steps[] = {
        {"at its own pace", {}, 1},
        {"P pauses", {{SDLK_p, 't'}}, 0},
        {"keys of the people change nothing", {{SDLK_UP, 't'}, {SDLK_KP_0, 't'}}, 0},
        {"Tab held while paused stays paused", {{SDLK_TAB, '+'}}, 0},
        {"P goes on, fast while Tab is held", {{SDLK_p, 't'}}, 4},
        {"Escape pauses as in a match", {{SDLK_ESCAPE, 't'}}, 0},
        {"and goes on", {{SDLK_ESCAPE, 't'}}, 4},
        {"Tab let go: its own pace", {{SDLK_TAB, '-'}}, 1},
        {"F, the key it once had, is no key of the game", {{SDLK_f, 't'}}, 1},
        {"Tab tapped within a frame: its own pace", {{SDLK_TAB, 't'}}, 1},
        {"Tab held again", {{SDLK_TAB, '+'}}, 4},
        {"the window losing the focus lets go of it", {}, 1, true},
        {"P and P: still playing", {{SDLK_p, 't'}, {SDLK_p, 't'}}, 1},
    };
    for (const auto& step : steps) {
        pushMoves(step.moves);
        if (step.focusLost) pushFocusLost();
        expectTurnsPerFrame(viewer, player, step.turnsPerFrame, step.what);
    }
    EXPECT_FALSE(viewer.isStopRequested());
}

// The game's keys are said once, in the bindings: rebound there, they change
// in a match and in a replay alike.
TEST_F(ReplayViewerTest, TheGamesKeysAreTheBindingsInAMatchAsInAReplay)
{
    GUI gui;
    KeyBindings bindings;
    bindings.bindGameKeys(GameKey::pause, {KeyBinding::bySymbol(SDLK_PAUSE)});
    bindings.bindGameKeys(GameKey::fastForward, {KeyBinding::bySymbol(SDLK_f)});
    gui.setBindings(bindings);

    MatchSetup setup;
    MatchLoop match(gui, setup, 20240611u);
    playPastCountdown(match);
    match.playPass();
    tapKey(SDLK_p);
    match.playPass();
    EXPECT_FALSE(match.isPaused()) << "P paused a match whose pause key is Pause";
    tapKey(SDLK_PAUSE);
    match.playPass();
    EXPECT_TRUE(match.isPaused()) << "the Pause key did not pause the match";
    tapKey(SDLK_ESCAPE);
    match.playPass();
    EXPECT_TRUE(match.isPaused()) << "Escape played on in a match whose pause key is Pause";
    tapKey(SDLK_PAUSE);
    match.playPass();
    EXPECT_FALSE(match.isPaused()) << "the Pause key did not play on";

    const ScriptedMatch live = playScriptedMatch(1, 3, 4, recordedTurns);
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer player(live.replay);
    ReplayViewer viewer(gui, player, scheduler);
    const struct {
        const char* what;
        std::vector<KeyMove> moves;
        int turnsPerFrame;
    } steps[] = {
        {"Tab held, no longer the key", {{SDLK_TAB, '+'}}, 1},
        {"F held", {{SDLK_TAB, '-'}, {SDLK_f, '+'}}, 4},
        {"P, no longer the key", {{SDLK_p, 't'}}, 4},
        {"the Pause key pauses", {{SDLK_PAUSE, 't'}}, 0},
        {"and goes on", {{SDLK_PAUSE, 't'}}, 4},
        {"F let go", {{SDLK_f, '-'}}, 1},
    };
    for (const auto& step : steps) {
        pushMoves(step.moves);
        expectTurnsPerFrame(viewer, player, step.turnsPerFrame, step.what);
    }
}

TEST_F(ReplayViewerTest, QOrClosingTheWindowStopsIt)
{
    const ScriptedMatch live = playScriptedMatch(0, 2, 4, 100);
    for (const char* how : {"Q", "close"}) {
        GUI gui;
        InstantTime time;
        TurnScheduler scheduler(time);
        ReplayPlayer player(live.replay);
        ReplayViewer viewer(gui, player, scheduler);
        viewer.showFrame();
        if (std::string(how) == "close") {
            pushQuit();
        } else {
            tapKey(SDLK_q);
        }
        EXPECT_FALSE(viewer.play()) << how;
        EXPECT_EQ(player.getTurnsPlayed(), 1) << how << ": no turn after the stop";
    }
}

TEST_F(ReplayViewerTest, TheLastFrameStaysUntilTheWindowIsClosed)
{
    const ScriptedMatch live = playScriptedMatch(0, 2, 4, 30);
    GUI gui;
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer player(live.replay);
    ReplayViewer viewer(gui, player, scheduler);
    EXPECT_TRUE(viewer.play());
    EXPECT_EQ(player.getTurnsPlayed(), 30);
    for (int frame = 0; frame < 5; frame++) viewer.showFrame();
    EXPECT_EQ(player.getTurnsPlayed(), 30);
    pushQuit();
    viewer.holdUntilClosed();
    EXPECT_TRUE(viewer.isStopRequested());
}

TEST_F(ReplayViewerTest, TheTurnThatEndsAGameIsHeardAndMCanSilenceIt)
{
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, recordedTurns);
    ASSERT_FALSE(live.replay.getGamesOver().empty());
    const long long end = live.replay.getGamesOver().front().turn;
    const std::string played = runDir + "/played.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    std::ostringstream said;
    int loudest[2] = {0, 0};
    for (const bool muted : {false, true}) {
        GUI gui;
        InstantTime time;
        TurnScheduler scheduler(time);
        ReplayPlayer player(live.replay);
        ReplayViewer viewer(gui, player, scheduler);
        // Straight to the turn before, unseen.
        while (player.getTurnsPlayed() < end - 1) player.playTurn();
        {
            // The game's last blast and fall, and its result, on a quiet tune.
            Audio audio(AssetFiles({FUSEFIGHT_RUN_DIR}), said);
            ASSERT_TRUE(audio.hasDevice()) << said.str();
            viewer.playSoundsOn(audio);
            if (muted) tapKey(SDLK_m);
            viewer.showFrame();
            ASSERT_EQ(player.getTurnsPlayed(), end);
            SDL_Delay(300);
        }
        std::ifstream in(played, std::ios::binary);
        char pair[2];
        while (in.read(pair, 2)) {
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(pair[0]) |
                                                          static_cast<std::uint8_t>(pair[1]) << 8);
            loudest[muted] = std::max(loudest[muted], std::abs(static_cast<int>(sample)));
        }
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    EXPECT_EQ(said.str(), "");
    // Louder than the tune alone ever is: the effects were played.
    EXPECT_GT(loudest[0], 4500);
    EXPECT_EQ(loudest[1], 0);
}

// M in a replay is M in play: the crossed speaker in the panel's corner, and
// the change kept in the settings at once, both ways.
TEST_F(ReplayViewerTest, MuteShowsTheCrossedSpeakerAndIsKeptAsInPlay)
{
    const ScriptedMatch live = playScriptedMatch(0, 2, 4, 100);
    GUI gui;
    std::vector<bool> kept;
    gui.keepChangesWith([&kept](const Settings& settings) { kept.push_back(settings.muted); },
                        [](const KeyBindings&) {});
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer player(live.replay);
    ReplayViewer viewer(gui, player, scheduler);
    // The text pixels in the panel's top right corner, where the speaker is.
    const auto speakerInk = [&gui] {
        const Frame frame = lastFrame(gui);
        int ink = 0;
        for (int y = 0; y < 30; y++) {
            for (int x = 570; x < 600; x++) ink += frame.nameAt(x, y) == "text" ? 1 : 0;
        }
        return ink;
    };
    viewer.showFrame();
    viewer.showFrame();
    EXPECT_EQ(speakerInk(), 0);
    EXPECT_TRUE(kept.empty());
    const struct {
        bool muted;
        std::vector<bool> kept;
    } steps[] = {{true, {true}}, {false, {true, false}}};
    for (const auto& step : steps) {
        tapKey(SDLK_m);
        viewer.showFrame();
        viewer.showFrame();
        EXPECT_EQ(gui.isMuted(), step.muted);
        EXPECT_EQ(speakerInk() > 0, step.muted) << (step.muted ? "no speaker while muted" : "a speaker while heard");
        EXPECT_EQ(kept, step.kept);
    }
    EXPECT_FALSE(viewer.isPaused());
}

// Full screen hides the title: the state, the time and how far the replay
// has come are drawn over the arena's bottom walls, the final scores over
// its middle.
TEST_F(ReplayViewerTest, TheStateTheTimeAndTheProgressAreDrawnOnScreen)
{
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, recordedTurns);
    GUI gui;
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer player(live.replay);
    ReplayViewer viewer(gui, player, scheduler);
    const struct {
        const char* what;
        std::vector<KeyMove> moves;
        const char* word;
    } steps[] = {
        {"at its own pace", {}, "Playing"},
        {"paused", {{SDLK_p, 't'}}, "Paused"},
        {"ten seconds on, still paused", {{SDLK_RIGHT, 't'}}, "Paused"},
        {"fast", {{SDLK_p, 't'}, {SDLK_TAB, '+'}}, "x4"},
        {"to the end", {{SDLK_TAB, '-'}, {SDLK_RIGHT, 't'}}, "Over"},
    };
    for (const auto& step : steps) {
        pushMoves(step.moves);
        viewer.showFrame();
        // The next frame shows where this one left it, before its own turn.
        const ReplayProgress shown = viewer.progress();
        viewer.showFrame();
        const Frame frame = lastFrame(gui);
        EXPECT_EQ(ReplayBar::stateText(shown), step.word) << step.what;
        expectStateWord(gui, frame, step.word);
        expectPlayedWidth(frame, ReplayBar::playedWidth(shown), step.what);
        const std::string clock = ReplayBar::timeText(shown);
        int w = 0, h = 0;
        TTF_SizeUTF8(GUITestAccess::textFont(gui), clock.c_str(), &w, &h);
        EXPECT_EQ(inkMismatches(frame, GUITestAccess::textFont(gui), clock, WindowLayout::width - ReplayBar::margin - w,
                                ReplayBar::top + ReplayBar::height / 2 - h / 2),
                  0)
            << step.what << ": " << clock;
    }
    EXPECT_EQ(ReplayBar::timeText(viewer.progress()), "0:20 / 0:20");
    EXPECT_EQ(ReplayBar::playedWidth(viewer.progress()), ReplayBar::track.w);
    const std::vector<std::string> lines = ReplayBar::endLines(viewer.progress());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Final scores: Red 0, Blue 0, Green 5, Yellow 0");
    // "Replay over" large in the arena's middle.
    const Frame frame = lastFrame(gui);
    int w = 0, h = 0;
    TTF_SizeUTF8(GUITestAccess::titleFont(gui), lines[0].c_str(), &w, &h);
    int small = 0, smallHeight = 0;
    TTF_SizeUTF8(GUITestAccess::textFont(gui), lines[1].c_str(), &small, &smallHeight);
    const int middle = WindowLayout::arenaTop + WindowLayout::arenaSize / 2;
    const int top = middle - (h + 6 + smallHeight) / 2;
    EXPECT_EQ(inkMismatches(frame, GUITestAccess::titleFont(gui), lines[0], WindowLayout::width / 2 - w / 2, top), 0);
}

// Left and Right, pressed as a keyboard presses them, go ten seconds back or
// on: the board is then the one a straight playback shows at that turn,
// across a game's end and at both ends of the match.
TEST_F(ReplayViewerTest, LeftAndRightGoTenSecondsBackAndOnToTheBoardOfAStraightPlayback)
{
    const ScriptedMatch live = playScriptedMatch(1, 3, 4, recordedTurns);
    const std::vector<std::string> straight = straightDigests(live.replay);
    ASSERT_EQ(straight.size(), static_cast<std::size_t>(recordedTurns) + 1);

    GUI gui;
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer player(live.replay);
    ReplayViewer viewer(gui, player, scheduler);
    const long long seek = ReplayViewer::seekTurns;
    ASSERT_EQ(seek, 500);
    // Each frame plays its one turn after the keys have had their say.
    const struct {
        SDL_Keycode key;
        long long lands;
        const char* what;
    } steps[] = {
        {SDLK_RIGHT, 1 + seek + 1, "on from the first frame"},
        {SDLK_RIGHT, recordedTurns, "on over the game's end, to the last turn"},
        {SDLK_RIGHT, recordedTurns, "on at the end: stays there"},
        {SDLK_LEFT, recordedTurns - seek + 1, "back from the end, into the first game"},
        {SDLK_LEFT, 2, "back to the start"},
        {SDLK_LEFT, 1, "back at the start"},
        {SDLK_RIGHT, 1 + seek + 1, "on again"},
        {SDLK_RIGHT, recordedTurns, "and to the end again"},
    };
    viewer.showFrame();
    for (const auto& step : steps) {
        tapKey(step.key);
        viewer.showFrame();
        ASSERT_EQ(player.getTurnsPlayed(), step.lands) << step.what;
        EXPECT_EQ(boardDigest(player.getBoard()), straight[static_cast<std::size_t>(step.lands)]) << step.what;
        EXPECT_EQ(player.getDivergence(), "") << step.what;
    }
    // Held down, Left goes on seeking with every repeat: twice back from the
    // end is the start.
    pushKey(SDLK_LEFT, true);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.state = SDL_PRESSED;
    repeat.key.repeat = 1;
    repeat.key.keysym.sym = SDLK_LEFT;
    repeat.key.keysym.scancode = SDL_SCANCODE_LEFT;
    ASSERT_EQ(SDL_PushEvent(&repeat), 1) << SDL_GetError();
    pushKey(SDLK_LEFT, false);
    viewer.showFrame();
    EXPECT_EQ(player.getTurnsPlayed(), 1);
    EXPECT_EQ(boardDigest(player.getBoard()), straight[1]);
}

TEST_F(ReplayViewerTest, EscapeLeavesAReplayOpenedFromTheMenu)
{
    const ScriptedMatch live = playScriptedMatch(0, 2, 4, 100);
    for (const bool fromMenu : {false, true}) {
        GUI gui;
        InstantTime time;
        TurnScheduler scheduler(time);
        ReplayPlayer player(live.replay);
        ReplayViewer viewer(gui, player, scheduler);
        if (fromMenu) viewer.leaveWithEscape();
        viewer.showFrame();
        tapKey(SDLK_ESCAPE);
        viewer.showFrame();
        EXPECT_EQ(viewer.isStopRequested(), fromMenu);
        EXPECT_EQ(viewer.isLeaving(), fromMenu) << "the menu is to open again";
        EXPECT_EQ(viewer.isPaused(), !fromMenu) << "from the command line, Escape pauses as in a match";
    }
    // Q stops one opened from the menu too, but leaves no menu to go to.
    GUI gui;
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer player(live.replay);
    ReplayViewer viewer(gui, player, scheduler);
    viewer.leaveWithEscape();
    tapKey(SDLK_q);
    viewer.showFrame();
    EXPECT_TRUE(viewer.isStopRequested());
    EXPECT_FALSE(viewer.isLeaving());
}

TEST_F(ReplayViewerTest, AReplayOverShowsTheMatchsStandingsOverItsLastArena)
{
    Match live(0, {ComputerLevel::classic, ComputerLevel::classic}, 11, Match::Recording::kept,
               MatchLength::firstTo(1));
    for (int game = 0; game < 20 && !live.isOver(); game++) {
        if (game > 0) live.layOutNextGame();
        while (!live.isGameOver()) live.playTurn({});
    }
    ASSERT_TRUE(live.isOver());
    const std::string winner = "Computer " + std::to_string(live.winner());

    GUI gui;
    InstantTime time;
    TurnScheduler scheduler(time);
    ReplayPlayer player(live.recording()->getReplay());
    ReplayViewer viewer(gui, player, scheduler);
    viewer.showFrame();
    EXPECT_TRUE(viewer.endStandings().empty()) << "nothing before the end";
    EXPECT_TRUE(viewer.play());
    const std::vector<std::string> shown = viewer.endStandings();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], winner + " wins the match");
    EXPECT_EQ(shown[1].rfind(winner + ": 1 win, ", 0), 0u) << shown[1];
    // The standings' plain panel covers the arena's middle.
    std::vector<Uint32> pixels(600 * 725);
    ASSERT_EQ(SDL_RenderReadPixels(GUITestAccess::renderer(gui), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   600 * static_cast<int>(sizeof(Uint32))),
              0);
    EXPECT_EQ(pixels[362 * 600 + 45] & 0xffffff, 0x1c1c20u);

    // Going back ten seconds takes the standings away until the end again.
    viewer.seekBy(-ReplayViewer::seekTurns);
    EXPECT_TRUE(viewer.endStandings().empty());
}
