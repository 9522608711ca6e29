// GUI.h -- the game window as the loops use it: each turn a frame of the
// board drawn and shown, and the people's commands read from their keys.
// The window, its pictures, the arena, the panel and the input each have a
// class of their own; this one puts them together.
#ifndef FUSEFIGHT_GUI_H
#define FUSEFIGHT_GUI_H

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ArenaFeedback.h"
#include "ArenaView.h"
#include "ArtTextures.h"
#include "AssetFiles.h"
#include "Audio.h"
#include "Board.h"
#include "Command.h"
#include "ConfigFolder.h"
#include "GameWindow.h"
#include "KeyBindings.h"
#include "MatchRecorder.h"
#include "MatchSetup.h"
#include "MenuView.h"
#include "ReplayBar.h"
#include "ScorePanel.h"
#include "Settings.h"
#include "WindowInput.h"

class GUI : public SettingsKeeper {
public:
    // Opens the window and loads the font and every fixed image. Throws a
    // WindowError, before anything is drawn, for a missing or spoilt file,
    // for SDL failing, and on a machine with no display to open the window on.
    GUI();
    ~GUI() override;
    GUI(const GUI&) = delete;
    GUI& operator=(const GUI&) = delete;

    // Draws one complete frame of the given board and shows it. A combatant's
    // image that cannot be read throws a WindowError.
    void displayGame(const Board& board);
    // A frame of a replay being watched: the board, and over it where the
    // replay stands (ReplayBar); once it is over, its standings (a title,
    // then a row a seat) over the arena, if given.
    void displayReplay(const Board& board, const ReplayProgress& progress,
                       const std::vector<std::string>& standings = {});
    // Each seat's name as the standings give it: a person's own name at this
    // machine, else "Computer" and its seat.
    std::vector<std::string> seatNames(const Board& board) const;
    // Drains the window's events and returns the command of each of the
    // people playing for the coming turn, in seat order.
    std::vector<Command> playersInput(int people);

    // True while the match stands still: Escape, P, a pad's Start or the
    // window losing focus pause it. No turn may run meanwhile.
    bool isPaused() const;
    // Draws the paused frame: the board as it stands, dimmed, under the
    // pause screen. Drawing it again shows the very same arena.
    void displayPause(const Board& board);
    // The pace readout's figures: turns and frames per second, the share of
    // turns no frame showed, and a frame's work; shown in the panel's corner
    // while the player has it on (F3). Cheap to call every frame: the text
    // is made again only when the figures it shows change.
    void setPaceReadout(double turnsPerSecond, double framesPerSecond, double undrawnShare,
                        double frameMilliseconds);
    bool isPaceReadoutShown() const;
    // Drains the window's events while paused: playing on, quitting, and
    // the pause screen's menu. Nothing reaches the combatants.
    void pauseInput();
    // The keys the people play with, instead of the standard table.
    void setBindings(const KeyBindings& bindings);
    // The match the pause screen's menu shows first.
    void setMatch(const MatchSetup& setup);
    // The menus: opening the main menu, its frame over a board (dimmed
    // behind the panel), its events, and what the player chose there or on
    // the pause menu, handed out once (playing on and quitting excepted:
    // they resume, and ask the window to close).
    void openMainMenu(const MatchSetup& kept);
    void displayMenu(const Board& board);
    void menuInput();
    // One pass of the main menu over board: its frame, drawn again only
    // when something changed (isStillFrameCurrent), then its events.
    void menuPass(const Board& board);
    std::optional<MenuChoice> takeMenuChoice();
    // Whether the pause menu offers the way back to the main menu.
    void offerLeaving(bool offered);
    // A match that ended: its standings over the last arena, with Play
    // again and Menu; the result shown till then is over.
    void showStandings(const std::string& title, const std::vector<std::string>& rows, const MatchSetup& ended);
    // The standings of the match being played, for the pause menu.
    void setStandingsSoFar(std::vector<std::string> rows);
    // The addresses joined lately, the latest first, for the join screen.
    void setRecentAddresses(std::vector<std::string> addresses);
    // A match across machines that could not be had: said over the main
    // menu, with a way to try again.
    void showFailure(const MenuChoice& tried, const std::string& why);
    // A frame of the count-down before a match's first turn: the board as
    // laid out, the number over it.
    void displayCountdown(const Board& board, int number);
    // Forgets every score column, for a new match with other combatants.
    void clearScores();
    // Sets the score of panel column playerId, or appends it as a new column.
    void readScores(unsigned int playerId, int score);
    // True once the window has been asked to close.
    bool isCloseRequested() const;
    // M turns the sound off and on again.
    bool isMuted() const;
    // The mute key pressed where the window's input does not read the keys
    // (a replay): shown in the panel and kept in the settings as in play.
    void toggleMute();
    // The events of the turn just played: where combatants fell, who is out,
    // the start of sudden death. Drawn from the next frame on.
    void readTurn(const std::vector<Event>& events);
    // A new game: no marks left, every icon in colour again, no result shown.
    void startGame();
    // Shows a finished game's result over its arena from the next frame on.
    void showResult(const std::string& text);
    // Drains the window's events while the result shows. True when a key
    // or a pad's button asks to go on at once; what it presses lays no bomb
    // and steers no one when let go. The keep key, which the arena's foot
    // offers, asks to keep the replay instead, as a MenuChoice.
    bool resultInput();
    // The player's folder, where "Keep this replay" keeps the match and
    // whose replays the Replays screen lists. Without it, nothing is kept
    // and none listed.
    void keepReplaysIn(const ConfigFolder& folder);
    // Keeps the match recorded so far, and says where on the menu open, or
    // else at the foot of the result.
    void keepReplay(const MatchRecorder& recording);
    // True while the fast-forward key (Tab) is held down.
    bool isFastForwardHeld() const;
    // Whether the fast-forward key may hurry the game shown: the frames say so.
    void offerFastForward(bool offered);
    // The keys in use: the people's, and the game's own.
    const KeyBindings& bindings() const;
    // The window's title, for a window that shows something else than a match
    // being played.
    void setTitle(const std::string& title);

    // Whether the frame last shown is of a screen that stands still (a menu,
    // the pause screen, a game's result, lines of text) and still shows what
    // drawing it now would: nothing was read from the window, and no turn,
    // score or setting came, since. Such a screen is drawn again only once
    // this is false: a menu nobody touches costs the machine nothing.
    bool isStillFrameCurrent() const;
    // Sleeps until the window has an event to read, or timeout has passed;
    // the event is left for the input to read.
    void waitForEvent(std::chrono::milliseconds timeout) const;
    // Frames shown since the window opened: the pace readout counts them.
    long long framesShown() const;
    // How long a still screen with nothing else to look after sleeps when no
    // event comes: the sound and the window's close still answer in time.
    static constexpr std::chrono::milliseconds idleWait{100};

    // A match across machines: drains the window's events and returns the
    // command of the one person at this machine for the coming turn; nothing
    // is handed to a combatant, the turn's commands come from every machine.
    Command seatInput();
    // While a hosted match waits for people: drains the window's events;
    // true when Enter asks to start with the seats taken.
    bool lobbyInput();
    // A dark screen with lines of text, centred: the waiting for people.
    void displayLines(const std::vector<std::string>& lines);
    // The network's figures, shown after the pace readout's: the input delay
    // in turns, the round trip in ms, and messages ignored for lacking their
    // connection's secret once there are any.
    void setNetReadout(int inputDelayTurns, int roundTripMilliseconds, unsigned long long forgeriesIgnored);

    // The player's settings, applied at once: full screen, mute, the number
    // marks and the people's names, and the volumes on the sound heard.
    void applySettings(const Settings& settings);
    const Settings& settings() const override;
    // Applies the settings and hands them to be kept, as a settings screen
    // changes them.
    void changeSettings(const Settings& settings) override;
    // The sound whose volumes and mute follow the settings.
    void hearOn(Audio& audio);
    // Where settings and keys changed in the window go to be kept: those of
    // the settings screens, and mute (M) and full screen (F11) as pressed.
    void keepChangesWith(std::function<void(const Settings&)> keepSettings,
                         std::function<void(const KeyBindings&)> keepBindings);
    // Binds a person's action to the pressed key, as the controls screen
    // asks; the keys are kept at once when it is done.
    Rebinding rebind(int slotIndex, KeyAction action, const SDL_Keysym& pressed) override;
    Rebinding rebindButton(int slotIndex, KeyAction action, SDL_GameControllerButton pressed) override;
    // A person's keys back to the standard ones, kept at once.
    void restoreStandardKeys(int slotIndex) override;

private:
    friend class GUITestAccess;

    // Everything of a frame but showing it: letterbox, arena, panel.
    void drawBoard(const Board& board) const;
    // Shows the frame drawn; still tells whether it is of a screen that
    // stands still.
    void showFrame(bool still);
    // What the screen shows has changed: a still screen must be drawn again.
    void invalidateStillFrame();
    void drawPaceReadout() const;
    // The line at the arena's foot: over a result, keeping the replay;
    // else fast-forwarding, when offered.
    std::string footLine() const;
    std::string keepLine() const;
    std::string fastForwardLine() const;
    // The result over the arena: a person who won by their name.
    std::string resultLine(const Board& board) const;
    // Mute and full screen as the keys left them, kept when they changed.
    void followWindowKeys();
    void keepKeys() const;
    // A binding changed on a copy of the keys, in use and kept once done.
    Rebinding changeKeys(const std::function<Rebinding(KeyBindings&)>& change);

    // The run directory first, then the installed data folder.
    const AssetFiles assetFiles = AssetFiles::standardFolders();
    // Made in this order, and let go the other way round: the window outlives
    // every texture made by its renderer.
    GameWindow window;
    ArtTextures art;
    ArenaView arena;
    ScorePanel panel;
    MenuView menuView;
    ReplayBar replayBar;
    WindowInput input;
    ArenaFeedback feedback;
    // The result of the game just finished, while it shows, and where its
    // match was kept, once it was.
    std::string resultShown;
    std::string keptWords;
    ConfigFolder replayFolder{std::string()};
    bool fastForwardOffered = false;
    Settings chosen;
    Audio* sound = nullptr;
    std::function<void(const Settings&)> settingsKeeper;
    std::function<void(const KeyBindings&)> bindingsKeeper;
    // The people's names are this machine's: a match across machines shows
    // its seats by number.
    bool namesShown = true;
    // Whether the last frame was of a still screen, and the events read by
    // the time it was shown.
    bool stillFrameShown = false;
    unsigned long long eventsAtFrame = 0;
    // Turns read since the last frame: the walk moves on by as many.
    int turnsSinceFrame = 0;
    long long frameCount = 0;
    // Called as each frame is shown: the tests make frames slow with it.
    std::function<void()> frameShownHook;
};

#endif
