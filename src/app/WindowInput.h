// WindowInput.h -- the window's events read: the people's keys and pads made
// into their commands, the pause and its screen, the full screen, the pace
// readout, mute and fast-forward, a game's result skipped, and the window
// asked to close. Input only records what the player wants.
#ifndef FUSEFIGHT_WINDOW_INPUT_H
#define FUSEFIGHT_WINDOW_INPUT_H

#include <SDL.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Command.h"
#include "Controls.h"
#include "GameWindow.h"
#include "KeyBindings.h"
#include "MatchSetup.h"
#include "FrontDoor.h"
#include "MenuControls.h"

class WindowInput {
public:
    // Full screen is asked of window.
    explicit WindowInput(GameWindow& window);
    virtual ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    // Drains the events and returns the command of each of the people
    // playing for the coming turn, in seat order.
    std::vector<Command> playersInput(int people);
    // Drains the events while paused: playing on, quitting, and the pause
    // screen's menu. Nothing reaches the combatants.
    void pauseInput();
    // Drains the events while a result shows; true once a key or a pad's
    // button has asked to go on at once.
    bool resultInput();
    // A match across machines: the command of the one person at this machine.
    Command seatInput();
    // While a hosted match waits for people: true when Enter asks to start.
    bool lobbyInput();
    // Drains the events while the main menu is open: they go to its screens.
    void menuInput();

    // From now on a game's result shows, or no longer does: while it shows,
    // any key or button goes on to the next game, but the keep key, which
    // asks once to keep the match's replay.
    void setResultShown(bool shown);
    void setBindings(const KeyBindings& bindings);
    // The match the pause screen's menu shows first.
    void setMatch(const MatchSetup& setup);
    // Opens the main menu, with kept as the match it starts.
    void openMainMenu(const MatchSetup& kept);
    // Whether the pause menu offers the way back to the main menu.
    void offerLeaving(bool offered);
    // What the player chose on the menus (but playing on, which resumes,
    // and quitting, which asks the window to close), handed out once.
    std::optional<MenuChoice> takeMenuChoice();

    // Whether the keep key keeps the replay over a result: not while it
    // steers one of the people playing here.
    bool isKeepKeyOffered() const;
    bool isPaused() const;
    bool isCloseRequested() const;
    bool isMuted() const;
    // Mute as the settings have it; M turns it over from there.
    void setMuted(bool muted);
    bool isFastForwardHeld() const;
    bool isPaceReadoutShown() const;
    const Controls& controls() const;
    // The menus: the main menu, or the pause menu while paused.
    FrontDoor& frontDoor();
    const FrontDoor& frontDoor() const;
    bool isMenuOpen() const;
    // Events read from the window so far, of every kind.
    unsigned long long eventsRead() const;

private:
    void drainEvents();
    // What every event does, whether the match plays or stands still.
    void readEvent(const SDL_Event& event);
    void readKeyDown(const SDL_KeyboardEvent& key);
    void readKeyUp(const SDL_KeyboardEvent& key);
    void readPadEvent(const SDL_Event& event);
    // An event for the menus open: the window's own keys still work, what is
    // pressed is followed but steers no one, and the rest goes to the menus.
    void readMenuEvent(const SDL_Event& event);
    void actOnMenuChoice();
    void askToKeepOnce();
    void pause();
    void resume();

    GameWindow& window;
    Controls keys;
    FrontDoor menus{keys};
    MenuControls menuControls;
    MatchSetup playing;
    std::optional<MenuChoice> choice;
    bool paused = false;
    bool leavingOffered = false;
    bool closeRequested = false;
    bool soundMuted = false;
    bool fastForwardHeld = false;
    bool paceShown = false;
    // While a finished game's result shows; and whether a key or button has
    // asked to skip it.
    bool resultShown = false;
    bool resultSkipped = false;
    // Whether the keep key has kept this result's match.
    bool resultKept = false;
    // Keys (by place) and pad buttons (by pad) pressed while paused, over a
    // result or for the full screen: letting go of them afterwards lays no
    // bomb.
    std::set<std::pair<int, int>> pressedAside;
    unsigned long long eventCount = 0;
};

#endif
