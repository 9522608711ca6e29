// GUI.cpp -- a frame put together from the arena and the panel, and the
// window's events handed to the input.
#include "GUI.h"

#include <algorithm>

#include "KeepReplay.h"
#include "MatchScores.h"
#include "WindowLayout.h"

// Members are built in the header's declared order, which this list follows: assetFiles first,
// then the window, then everything that takes the window. The destructor lets them go in reverse,
// so the window outlives the textures and views made from it.
GUI::GUI()
    : window(assetFiles),
      art(window, assetFiles),
      arena(window, art),
      panel(window, art),
      menuView(window, window.titleFont(), window.panelFont(), window.textFont(), art),
      replayBar(window),
      input(window)
{
    // The front door takes this object as its SettingsKeeper, so the settings and controls screens
    // reach the changeSettings, rebind and restoreStandardKeys overrides below.
    input.frontDoor().keepSettingsWith(*this);
}

GUI::~GUI() = default;

void GUI::displayGame(const Board& board)
{
    window.refitFonts();
    drawBoard(board);
    drawPaceReadout();
    // Over a game's result no turn is played: the arena stands still.
    showFrame(!resultShown.empty());
}

void GUI::displayReplay(const Board& board, const ReplayProgress& progress, const std::vector<std::string>& standings)
{
    window.refitFonts();
    drawBoard(board);
    // The first string is the panel's title and the rest are its rows; for example {"Match over",
    // "Ann 3", "Computer 2 1"} gives that title over two rows. With no standings, only the board
    // and the bar are drawn.
    if (!standings.empty()) {
        // The standings' panel, as at the end of a match, with nothing to
        // choose: the replay's own keys go on working.
        Menu shown(standings.front());
        shown.setLines(FrontDoor::standingsLines({standings.begin() + 1, standings.end()}));
        shown.setHint("Left goes back 10 s");
        menuView.draw(shown);
    }
    // Drawn after the standings, so the bar lies over them wherever the two overlap.
    replayBar.draw(progress);
    drawPaceReadout();
    // A replay frame is never still, so a replay is drawn again on every pass.
    showFrame(false);
}

void GUI::showFrame(bool still)
{
    window.present();
    frameCount++;
    // Advanced after the frame is shown, so this frame used the old step.
    arena.advanceWalk(std::max(turnsSinceFrame, 1));
    turnsSinceFrame = 0;
    stillFrameShown = still;
    // Recording the input's event count lets isStillFrameCurrent detect any event read after this
    // frame.
    eventsAtFrame = input.eventsRead();
    // The hook is optional and runs only when set.
    if (frameShownHook) frameShownHook();
}

long long GUI::framesShown() const { return frameCount; }

// For example, a menu frame is shown with the count at 40, then a key is read and the count
// becomes 41. This returns false, so menuPass draws again.
bool GUI::isStillFrameCurrent() const { return stillFrameShown && eventsAtFrame == input.eventsRead(); }

void GUI::invalidateStillFrame() { stillFrameShown = false; }

void GUI::waitForEvent(std::chrono::milliseconds timeout) const
{
    // Passing nullptr waits without taking the event out of the queue. The millisecond count is
    // narrowed to int for SDL.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
    // Waiting leaves SDL's end-of-poll mark in the queue, ahead of what comes
    // meanwhile: left there, the next drain would stop at it and the key
    // that woke the screen would wait for the drain after.
    SDL_FlushEvent(SDL_POLLSENTINEL);
}

void GUI::displayPause(const Board& board)
{
    // The pause screen is drawn the same way as the menu: the front door's top menu over the
    // board.
    displayMenu(board);
}

void GUI::displayMenu(const Board& board)
{
    window.refitFonts();
    drawBoard(board);
    // The menu is drawn only while the input reports one open; otherwise the frame shows only the
    // board.
    if (input.isMenuOpen()) menuView.draw(input.frontDoor().menus().top());
    drawPaceReadout();
    showFrame(true);
}

void GUI::displayCountdown(const Board& board, int number)
{
    window.refitFonts();
    drawBoard(board);
    menuView.drawOverArena(std::to_string(number));
    drawPaceReadout();
    showFrame(false);
}

void GUI::openMainMenu(const MatchSetup& kept)
{
    // The arena behind the menu is nobody's match to hurry.
    offerFastForward(false);
    input.openMainMenu(kept);
    // Opening the menu changes the screen, so the frame is marked for redrawing before the next
    // pass skips it.
    invalidateStillFrame();
}

void GUI::menuInput()
{
    input.menuInput();
    followWindowKeys();
}

void GUI::menuPass(const Board& board)
{
    // The redraw is skipped while the still frame stands, but events are still read on every pass.
    if (!isStillFrameCurrent()) displayMenu(board);
    menuInput();
}

std::optional<MenuChoice> GUI::takeMenuChoice() { return input.takeMenuChoice(); }

std::vector<std::string> GUI::seatNames(const Board& board) const
{
    std::vector<std::string> names;
    for (int id = 1; id <= static_cast<int>(board.getPlayers().size()); id++) {
        // Seat ids run from 1, and seat id is stored at index id - 1. With two seats where only
        // seat 1 is a person, the result is {that person's name, "Computer 2"}.
        names.push_back(board.isSteeredByPerson(id) ? chosen.nameOf(id) : "Computer " + std::to_string(id));
    }
    return names;
}

void GUI::showStandings(const std::string& title, const std::vector<std::string>& rows, const MatchSetup& ended)
{
    // An empty result clears the shown text and the kept words, and tells the input no result is
    // showing before the standings open.
    showResult("");
    offerFastForward(false);
    input.frontDoor().openStandings(title, rows, ended);
    invalidateStillFrame();
}

void GUI::setStandingsSoFar(std::vector<std::string> rows) { input.frontDoor().setStandingsSoFar(std::move(rows)); }

void GUI::offerLeaving(bool offered) { input.offerLeaving(offered); }

void GUI::setRecentAddresses(std::vector<std::string> addresses)
{
    input.frontDoor().setRecentAddresses(std::move(addresses));
}

void GUI::showFailure(const MenuChoice& tried, const std::string& why)
{
    input.frontDoor().openFailure(tried, why);
    invalidateStillFrame();
}

void GUI::drawBoard(const Board& board) const
{
    // Grey only where the arena's own pixels leave some to show through.
    window.clear(arena.coversArena() ? WindowLayout::arenaTop : WindowLayout::height);
    arena.draw(board, feedback, resultLine(board), footLine());
    panel.draw(board, feedback, input.isMuted());
}

std::string GUI::resultLine(const Board& board) const
{
    // With no result, or with names off in a match across machines, the plain text is shown
    // unchanged.
    if (resultShown.empty() || !namesShown) return resultShown;
    const int winner = board.endGame();
    // A winner outside 1 to seatCount, or one steered by the computer, keeps the plain text.
    if (winner < 1 || winner > seatCount || !board.isSteeredByPerson(winner)) return resultShown;
    return ArenaFeedback::namedResultText(chosen.nameOf(winner), MatchScores::winnerPoints);
}

std::string GUI::footLine() const { return resultShown.empty() ? fastForwardLine() : keepLine(); }

std::string GUI::keepLine() const
{
    // Once the replay is kept, the words saying where it went replace the offer.
    if (!keptWords.empty()) return keptWords;
    if (!input.isKeepKeyOffered()) return "";
    return KeyBinding::bySymbol(KeyBindings::keepReplayKey).name() + " keeps this replay";
}

std::string GUI::fastForwardLine() const
{
    if (!fastForwardOffered) return "";
    if (input.isFastForwardHeld()) return "Fast-forward x" + std::to_string(ArenaFeedback::fastForwardTurns);
    const std::vector<KeyBinding>& keys = bindings().gameKeys(GameKey::fastForward);
    // The first key bound to fast-forward is named; with none bound, the foot stays empty.
    return keys.empty() ? "" : "Hold " + keys.front().name() + " to fast-forward";
}

void GUI::drawPaceReadout() const
{
    if (input.isPaceReadoutShown()) panel.drawPaceReadout();
}

std::vector<Command> GUI::playersInput(int people)
{
    std::vector<Command> commands = input.playersInput(people);
    // This runs after the input has read its events, so a mute or full-screen key pressed during
    // the turn is passed on to be kept.
    followWindowKeys();
    return commands;
}

bool GUI::isPaused() const { return input.isPaused(); }

void GUI::setPaceReadout(double turnsPerSecond, double framesPerSecond, double undrawnShare,
                         double frameMilliseconds)
{
    panel.setPaceReadout(turnsPerSecond, framesPerSecond, undrawnShare, frameMilliseconds);
}

bool GUI::isPaceReadoutShown() const { return input.isPaceReadoutShown(); }

void GUI::pauseInput()
{
    input.pauseInput();
    followWindowKeys();
}

void GUI::setBindings(const KeyBindings& bindings) { input.setBindings(bindings); }

void GUI::setMatch(const MatchSetup& setup) { input.setMatch(setup); }

void GUI::clearScores()
{
    panel.clearScores();
    invalidateStillFrame();
}

void GUI::readScores(unsigned int playerId, int score)
{
    panel.readScores(playerId, score);
    // A score change must show even on a still screen.
    invalidateStillFrame();
}

bool GUI::isCloseRequested() const { return input.isCloseRequested(); }

bool GUI::isMuted() const { return input.isMuted(); }

void GUI::toggleMute()
{
    input.setMuted(!input.isMuted());
    // The new mute state is then picked up by followWindowKeys and passed to the settings keeper.
    followWindowKeys();
}

void GUI::readTurn(const std::vector<Event>& events)
{
    feedback.readTurn(events);
    // The next frame advances the walk by this count.
    turnsSinceFrame++;
    invalidateStillFrame();
}

void GUI::startGame()
{
    feedback.startGame();
    resultShown.clear();
    keptWords.clear();
    // This also stops the input from treating keys as answers to a result.
    input.setResultShown(false);
    invalidateStillFrame();
}

void GUI::showResult(const std::string& text)
{
    resultShown = text;
    keptWords.clear();
    // The input treats events as result input exactly when the text is non-empty.
    input.setResultShown(!text.empty());
    invalidateStillFrame();
}

void GUI::keepReplaysIn(const ConfigFolder& folder)
{
    replayFolder = folder;
    input.frontDoor().setReplayFolder(folder.path());
}

void GUI::keepReplay(const MatchRecorder& recording)
{
    const std::string words = keepThisReplay(recording, replayFolder);
    // The note goes on the top menu while one is open; otherwise it shows at the result's foot
    // through keepLine.
    if (input.isMenuOpen()) {
        input.frontDoor().menus().top().setNote(words);
    } else {
        keptWords = words;
    }
}

bool GUI::resultInput()
{
    const bool skipped = input.resultInput();
    followWindowKeys();
    return skipped;
}

bool GUI::isFastForwardHeld() const { return input.isFastForwardHeld(); }

void GUI::offerFastForward(bool offered)
{
    // The frame is invalidated only on a real change, so repeating the same offer costs no redraw.
    if (offered != fastForwardOffered) invalidateStillFrame();
    fastForwardOffered = offered;
}

const KeyBindings& GUI::bindings() const { return input.controls().bindings(); }

void GUI::setTitle(const std::string& title) { window.setTitle(title); }

Command GUI::seatInput()
{
    // On the first seat input, names are turned off and the panel is refreshed so seats show by
    // number. No code in this file sets the flag back to true.
    if (namesShown) {
        namesShown = false;
        panel.applySettings(chosen, namesShown);
    }
    const Command command = input.seatInput();
    followWindowKeys();
    return command;
}

bool GUI::lobbyInput() { return input.lobbyInput(); }

void GUI::displayLines(const std::vector<std::string>& lines)
{
    window.refitFonts();
    SDL_Renderer* const renderer = window.renderer();
    TTF_Font* const font = window.textFont();
    // The screen is cleared to opaque black, not the grey that drawBoard uses.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    constexpr int lineGap = 8;
    // Text starts a quarter of the way down the window.
    int y = WindowLayout::height / 4;
    for (const std::string& line : lines) {
        if (line.empty()) {
            // An empty line leaves a gap of one font height, without lineGap.
            y += TTF_FontHeight(font);
            continue;
        }
        const SurfacePtr surface(TTF_RenderUTF8_Blended(window.crisp(font), line.c_str(), WindowLayout::textColour));
        // A line that fails to render is skipped, and y does not move.
        if (!surface) continue;
        const TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
        if (!texture) continue;
        int w = 0, h = 0;
        window.textSize(texture.get(), w, h);
        // Each line is centred horizontally on its own width.
        window.drawText(texture.get(), WindowLayout::width / 2 - w / 2, y);
        // The next line starts below this one's height plus 8 pixels.
        y += h + lineGap;
    }
    showFrame(true);
}

void GUI::setNetReadout(int inputDelayTurns, int roundTripMilliseconds, unsigned long long forgeriesIgnored)
{
    panel.setNetReadout(inputDelayTurns, roundTripMilliseconds, forgeriesIgnored);
}

void GUI::applySettings(const Settings& settings)
{
    chosen = settings;
    // Any setting can change what the panel or arena shows.
    invalidateStillFrame();
    window.setFullScreen(chosen.fullScreen);
    input.setMuted(chosen.muted);
    arena.setNumberMarks(chosen.numberMarks);
    panel.applySettings(chosen, namesShown);
    // Before hearOn, no sound is set; hearOn applies the volumes and mute when it is called.
    if (sound != nullptr) {
        sound->setVolumes(chosen.effectsVolume, chosen.musicVolume);
        sound->setMuted(chosen.muted);
    }
}

const Settings& GUI::settings() const { return chosen; }

void GUI::changeSettings(const Settings& settings)
{
    applySettings(settings);
    // The keeper gets the stored copy, after it has been applied.
    if (settingsKeeper) settingsKeeper(chosen);
}

void GUI::hearOn(Audio& audio)
{
    sound = &audio;
    sound->setVolumes(chosen.effectsVolume, chosen.musicVolume);
    sound->setMuted(chosen.muted);
}

void GUI::keepChangesWith(std::function<void(const Settings&)> keepSettings,
                          std::function<void(const KeyBindings&)> keepBindings)
{
    settingsKeeper = std::move(keepSettings);
    bindingsKeeper = std::move(keepBindings);
}

Rebinding GUI::rebind(int slotIndex, KeyAction action, const SDL_Keysym& pressed)
{
    return changeKeys([&](KeyBindings& keys) { return keys.rebind(slotIndex, action, pressed); });
}

Rebinding GUI::rebindButton(int slotIndex, KeyAction action, SDL_GameControllerButton pressed)
{
    return changeKeys([&](KeyBindings& keys) { return keys.rebindButton(slotIndex, action, pressed); });
}

Rebinding GUI::changeKeys(const std::function<Rebinding(KeyBindings&)>& change)
{
    // The change works on a copy, so a rebinding that isn't done leaves the live keys untouched
    // and nothing is kept.
    KeyBindings keys = bindings();
    const Rebinding rebinding = change(keys);
    if (rebinding.done) {
        input.setBindings(keys);
        keepKeys();
    }
    return rebinding;
}

void GUI::restoreStandardKeys(int slotIndex)
{
    KeyBindings keys = bindings();
    // Restoring always succeeds, so the keys are applied and kept without a check.
    keys.restoreStandardKeys(slotIndex);
    input.setBindings(keys);
    keepKeys();
}

void GUI::keepKeys() const
{
    // With no keeper set, changed keys are applied but not kept.
    if (bindingsKeeper) bindingsKeeper(bindings());
}

void GUI::followWindowKeys()
{
    // If neither mute nor full screen differs from the settings, nothing is handed on. Otherwise
    // only the stored settings are updated, since the input and window already show the change,
    // and the keeper is called.
    if (input.isMuted() == chosen.muted && window.isFullScreen() == chosen.fullScreen) return;
    chosen.muted = input.isMuted();
    chosen.fullScreen = window.isFullScreen();
    if (settingsKeeper) settingsKeeper(chosen);
}
