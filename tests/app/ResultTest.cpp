// ResultTest.cpp -- the end of a game through the real match loop: its result
// over the finished arena for two seconds with the new scores, skipped by any
// key but in a match across machines, the keep key keeping the replay; and
// Tab fast-forwarding once the people are out. None changes a turn of the
// match.
#include <sstream>

#include <SDL_ttf.h>

#include "GUITestAccess.h"
#include "GuiFixture.h"
#include "LockstepHost.h"
#include "MatchLoop.h"
#include "NetMatchLoop.h"
#include "ReplayCatalogue.h"
#include "ReplayPlayer.h"
#include "ScriptedMatch.h"

namespace {

constexpr unsigned int seed = 7;
// The result shows this many passes when nothing skips it.
constexpr int resultPasses = 100;

// Two people and nobody else: the first lays a bomb at once and stands on
// it, so the second wins the first game when the bomb goes off.
MatchSetup twoPeople()
{
    MatchSetup setup;
    setup.humans = 2;
    setup.ais = 0;
    return setup;
}

// Plays passes until the first game's result shows; false if it never does.
bool playUntilResult(MatchLoop& match)
{
    tapKey(SDLK_KP_0);
    for (int pass = 0; pass < 200; pass++) {
        match.playPass();
        if (match.isShowingResult()) return true;
    }
    return false;
}

Frame shownFrame(GUI& gui)
{
    std::vector<Uint32> pixels(600 * 725);
    EXPECT_EQ(SDL_RenderReadPixels(GUITestAccess::renderer(gui), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   600 * static_cast<int>(sizeof(Uint32))),
              0);
    return Frame(pixels, 600, 725);
}

// White text pixels in the middle band of the arena, where the result lies.
int resultInk(const Frame& frame)
{
    int ink = 0;
    for (int y = 125 + 260; y < 125 + 340; y++) {
        for (int x = 100; x < 500; x++) ink += frame.nameAt(x, y) == "text" ? 1 : 0;
    }
    return ink;
}

// White text pixels along the bottom of the arena, where Tab is offered.
int hintInk(const Frame& frame)
{
    int ink = 0;
    for (int y = 725 - 40; y < 725; y++) {
        for (int x = 150; x < 450; x++) ink += frame.nameAt(x, y) == "text" ? 1 : 0;
    }
    return ink;
}

// How many of the fully white pixels of words in the title font, centred on
// the arena as the result is, show white in frame; and how many there are.
std::pair<int, int> wordsShown(const Frame& frame, const std::string& words)
{
    TTF_Font* const font = TTF_OpenFont("sans.ttf", 40);
    EXPECT_NE(font, nullptr);
    if (font == nullptr) return {0, 0};
    SDL_Surface* const rendered = TTF_RenderUTF8_Blended(font, words.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    SDL_Surface* const argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    const int left = 300 - argb->w / 2, top = 425 - argb->h / 2;
    int shown = 0, ink = 0;
    for (int y = 0; y < argb->h; y++) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; x++) {
            if ((row[x] >> 24) < 255) continue;
            ink++;
            shown += frame.nameAt(left + x, top + y) == "text" ? 1 : 0;
        }
    }
    SDL_FreeSurface(argb);
    return {shown, ink};
}

}  // namespace

using ResultTest = GuiTest;

TEST_F(ResultTest, APersonWhoWinsIsNamedInTheResult)
{
    const struct {
        const char* secondName;
        const char* result;
    } cases[] = {{"Ana", "Ana wins +5"}, {"", "Player 2 wins +5"}};
    for (const auto& c : cases) {
        GUI gui;
        Settings settings;
        settings.names[1] = Settings::fittedName(c.secondName, 2);
        gui.applySettings(settings);
        MatchLoop match(gui, twoPeople(), seed);
        playPastCountdown(match);
        ASSERT_TRUE(playUntilResult(match));
        ASSERT_EQ(match.board().endGame(), 2);
        match.playPass();
        const Frame frame = shownFrame(gui);
        const std::pair<int, int> shown = wordsShown(frame, c.result);
        EXPECT_EQ(shown.first, shown.second) << c.result;
        // Nothing more is written there than the words.
        EXPECT_LT(resultInk(frame), shown.second * 11 / 10) << c.result;
        const std::pair<int, int> colour = wordsShown(frame, "Blue wins +5");
        EXPECT_LT(colour.first, colour.second * 9 / 10) << "the winner is named by colour";
    }
}

TEST_F(ResultTest, TheResultShowsOverTheFinishedArenaWithTheNewScoresForTwoSeconds)
{
    GUI gui;
    MatchLoop match(gui, twoPeople(), seed);
    playPastCountdown(match);
    ASSERT_TRUE(playUntilResult(match));
    EXPECT_EQ(match.board().endGame(), 2);
    EXPECT_EQ(match.scores(), (std::vector<int>{0, 5}));
    const std::string finished = boardFingerprint(match.board());

    match.playPass();
    Frame frame = shownFrame(gui);
    EXPECT_GT(resultInk(frame), 200) << "no result over the arena";
    // The panel already shows the winner's five points.
    EXPECT_GT(frame.countOf("text"), resultInk(frame));
    for (int pass = 2; pass < resultPasses; pass++) {
        match.playPass();
        ASSERT_TRUE(match.isShowingResult()) << "pass " << pass;
        ASSERT_EQ(boardFingerprint(match.board()), finished) << "the finished arena changed";
    }
    match.playPass();
    EXPECT_FALSE(match.isShowingResult());
    EXPECT_EQ(match.board().endGame(), 0);
    EXPECT_EQ(match.board().getTimer(), Board::gameTurns);
    match.playPass();
    EXPECT_EQ(resultInk(shownFrame(gui)), 0) << "the result outstays its game";
}

TEST_F(ResultTest, AnyKeyOrButtonSkipsItAndLaysNothing)
{
    GUI gui;
    MatchLoop match(gui, twoPeople(), seed);
    playPastCountdown(match);
    ASSERT_TRUE(playUntilResult(match));
    match.playPass();
    // The bomb key: it goes on to the next game, and its release lays nothing.
    tapKey(SDLK_KP_0);
    match.playPass();
    EXPECT_FALSE(match.isShowingResult());
    EXPECT_EQ(match.board().getTimer(), Board::gameTurns);
    for (int pass = 0; pass < 5; pass++) match.playPass();
    EXPECT_TRUE(match.board().getBombs().empty());

    // The mute key alone does not skip.
    MatchLoop second(gui, twoPeople(), seed);
    playPastCountdown(second);
    ASSERT_TRUE(playUntilResult(second));
    tapKey(SDLK_m);
    second.playPass();
    EXPECT_TRUE(second.isShowingResult());
    EXPECT_TRUE(gui.isMuted());
}

// K, offered at the result's foot, keeps the match once, the result staying
// long enough to say where; a K that steers a person skips it as any key.
TEST_F(ResultTest, TheKeepKeyKeepsTheReplayOnceUnlessItSteersSomeone)
{
    const struct {
        const char* what;
        bool kSteers;
    } cases[] = {{"K free", false}, {"K the second person's down key", true}};
    for (const auto& c : cases) {
        const std::string user = runDir + "/" + (c.kSteers ? "steers" : "free") + "/";
        GUI gui;
        gui.keepReplaysIn(ConfigFolder(user));
        if (c.kSteers) {
            KeyBindings bindings;
            bindings.bind(1, KeyAction::down, KeyBinding::bySymbol(SDLK_k));
            gui.setBindings(bindings);
        }
        MatchLoop match(gui, twoPeople(), seed);
        playPastCountdown(match);
        ASSERT_TRUE(playUntilResult(match)) << c.what;
        match.playPass();
        EXPECT_EQ(GUITestAccess::footLine(gui), c.kSteers ? "" : "K keeps this replay") << c.what;
        EXPECT_EQ(hintInk(shownFrame(gui)) > 0, !c.kSteers) << c.what;
        // Late in the result: it would be gone before the words were read.
        for (int pass = 2; pass < resultPasses - 3; pass++) match.playPass();
        tapKey(SDLK_k);
        match.playPass();
        const std::vector<ReplayEntry> entries = ReplayCatalogue(user).list();
        if (c.kSteers) {
            EXPECT_FALSE(match.isShowingResult()) << c.what << ": K skips the result as any key";
            EXPECT_TRUE(entries.empty()) << c.what;
            continue;
        }
        ASSERT_TRUE(match.isShowingResult()) << c.what << ": K skipped the result";
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(GUITestAccess::footLine(gui), "Kept as " + entries[0].fileName);
        EXPECT_EQ(entries[0].outline.scores, (std::vector<int>{0, 5}));
        tapKey(SDLK_k);
        int shownPasses = 1;
        while (match.isShowingResult() && shownPasses < resultPasses) {
            match.playPass();
            if (match.isShowingResult()) {
                EXPECT_GT(hintInk(shownFrame(gui)), 0) << "pass " << shownPasses;
            }
            shownPasses++;
        }
        EXPECT_GE(shownPasses, MatchLoop::keptShownPasses) << "the words were not shown long enough";
        EXPECT_EQ(ReplayCatalogue(user).list().size(), 1u) << "a second K kept a second copy";

        // The match went on as it would have: its recording still plays
        // back as recorded, the kept one too.
        for (int pass = 0; pass < 50; pass++) match.playPass();
        for (const Replay& replay : {match.recording().getReplay(), ReplayReader::readFile(entries[0].path).replay}) {
            ReplayPlayer headless(replay);
            while (!headless.isFinished()) headless.playTurn();
            EXPECT_EQ(headless.getDivergence(), "");
        }
    }
}

TEST_F(ResultTest, ResultsAndFastForwardLeaveTheMatchTurnForTurnAsRecorded)
{
    GUI gui;
    MatchSetup oneAgainstThree;
    MatchLoop match(gui, oneAgainstThree, seed);
    playPastCountdown(match);
    // The person lays a bomb and stands on it; Tab is held from the start,
    // but only counts once the person is out.
    tapKey(SDLK_KP_0);
    pushKey(SDLK_TAB, true);
    int singleTurnPasses = 0, fastPasses = 0;
    while (match.board().getTimer() > Board::gameTurns - 600 && !match.isShowingResult()) {
        const int before = match.board().getTimer();
        const bool outBefore = match.board().getPlayers()[0]->isDead();
        match.playPass();
        const int turns = before - match.board().getTimer();
        // The pass whose first turn puts the person out goes on fast; the
        // frames offer Tab from the next pass on.
        const bool hinted = hintInk(shownFrame(gui)) > 0;
        if (!match.board().getPlayers()[0]->isDead()) {
            EXPECT_EQ(turns, 1) << "fast-forward while the person still plays";
            EXPECT_FALSE(hinted) << "Tab offered while the person still plays";
            singleTurnPasses++;
        } else if (outBefore) {
            EXPECT_TRUE(hinted);
            fastPasses += turns == 4 ? 1 : 0;
        }
    }
    EXPECT_GT(singleTurnPasses, 70);
    EXPECT_GT(fastPasses, 50);
    // On to the end of the game, still fast, through its result and into
    // the next game: the recording replays alike all the same.
    for (int pass = 0; pass < 3000; pass++) {
        const bool done = !match.recording().getReplay().getGamesOver().empty() && !match.isShowingResult() &&
                          match.board().getTimer() <= Board::gameTurns - 20;
        if (done) break;
        match.playPass();
    }
    pushKey(SDLK_TAB, false);
    ASSERT_FALSE(match.recording().getReplay().getGamesOver().empty()) << "the game never ended";
    ASSERT_FALSE(match.isShowingResult());

    ReplayPlayer headless(match.recording().getReplay());
    while (!headless.isFinished()) headless.playTurn();
    EXPECT_EQ(headless.getDivergence(), "");
    EXPECT_EQ(boardFingerprint(headless.getBoard()), boardFingerprint(match.board()));
    EXPECT_EQ(headless.getScores(), match.scores());
}

// A match across machines shows the result for its two seconds too, but
// nothing skips it: every machine waits the same passes, and no turn is
// played meanwhile.
TEST_F(ResultTest, AcrossMachinesTheResultShowsItsTwoSecondsWhateverTheKeys)
{
    GUI gui;
    MatchSetup setup;
    setup.humans = 1;
    setup.ais = 1;
    std::ostringstream log;
    // One seat of people: the match begins at once, nobody to wait for.
    LockstepHost host(0, setup, seed, log);
    NetMatchLoop match(gui, host, &host, "hosting");
    tapKey(SDLK_KP_0);
    for (int pass = 0; pass < 400 && !match.isShowingResult(); pass++) match.playPass();
    ASSERT_TRUE(match.isShowingResult()) << "the bomb laid at once should end the first game";
    const long long finishedAt = host.getTurnsPlayed();
    ASSERT_EQ(match.recording()->getReplay().getGamesOver().size(), 1u);

    match.playPass();
    EXPECT_GT(resultInk(shownFrame(gui)), 200) << "no result over the arena";
    for (int pass = 2; pass < resultPasses; pass++) {
        if (pass % 10 == 0) tapKey(SDLK_SPACE);
        match.playPass();
        ASSERT_TRUE(match.isShowingResult()) << "pass " << pass;
        ASSERT_EQ(host.getTurnsPlayed(), finishedAt) << "pass " << pass;
    }
    match.playPass();
    EXPECT_FALSE(match.isShowingResult());
    match.playPass();
    EXPECT_EQ(host.getTurnsPlayed(), finishedAt + 1);
    EXPECT_EQ(resultInk(shownFrame(gui)), 0) << "the result outstays its game";
    EXPECT_EQ(match.recording()->getReplay().getGamesOver().size(), 1u);
}

TEST_F(ResultTest, AMatchThatEndsShowsItsStandingsAndPlaysAgainOrLeaves)
{
    GUI gui;
    MatchSetup toOneWin = twoPeople();
    toOneWin.length = MatchLength::firstTo(1);
    MatchLoop match(gui, toOneWin, seed);
    const auto playToStandings = [&match] {
        playPastCountdown(match);
        ASSERT_TRUE(playUntilResult(match));
        ASSERT_GT(match.board().endGame(), 0) << "a game with a winner ends a match to one win";
        match.playPass();
        tapKey(SDLK_x);
        match.playPass();
        ASSERT_TRUE(match.isShowingStandings()) << "the result skipped leads to the standings, not a new arena";
    };
    playToStandings();
    const int winner = match.board().endGame();
    const std::string winnerName = Settings::standardName(winner);
    const Menu& screen = GUITestAccess::menus(gui).top();
    EXPECT_EQ(screen.title(), winnerName + " wins the match");
    ASSERT_EQ(screen.lines().size(), 2u);
    EXPECT_EQ(screen.lines()[0].text.rfind("1. " + winnerName + ": 1 win, ", 0), 0u) << screen.lines()[0].text;
    // The standings stand still: no turn, no new arena, whatever the passes.
    const long long turns = match.recording().getReplay().getTurns();
    for (int pass = 0; pass < 10; pass++) match.playPass();
    EXPECT_TRUE(match.isShowingStandings());
    EXPECT_EQ(match.recording().getReplay().getTurns(), turns);
    EXPECT_EQ(match.board().endGame(), winner);

    // Return plays the same match again, to the same end.
    tapKey(SDLK_RETURN);
    match.playPass();
    EXPECT_FALSE(match.isShowingStandings());
    EXPECT_TRUE(match.isCountingDown());
    const std::optional<MatchSetup> again = match.takeStartedMatch();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->length, MatchLength::firstTo(1));

    // Menu, below it, leaves for the main menu, where the arena behind it
    // offers no fast-forward.
    playToStandings();
    tapKey(SDLK_DOWN);
    tapKey(SDLK_RETURN);
    match.playPass();
    EXPECT_TRUE(match.isOver());
    const std::optional<MenuChoice> left = match.takeLeavingChoice();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->kind, MenuChoice::Kind::leave);
    gui.offerFastForward(true);
    gui.openMainMenu(toOneWin);
    EXPECT_EQ(GUITestAccess::footLine(gui), "");
}
