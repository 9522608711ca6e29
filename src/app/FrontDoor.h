// FrontDoor.h -- the game's menus: the main menu a plain start opens on, the
// same menu over a paused match (Resume first), and the screens they lead to
// (hosting, joining, the replays, how to play). What the player chooses is
// handed out as a MenuChoice for the loops to carry out.
#ifndef FUSEFIGHT_FRONT_DOOR_H
#define FUSEFIGHT_FRONT_DOOR_H

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Controls.h"
#include "MatchSetup.h"
#include "Menu.h"
#include "NetAddress.h"
#include "Replay.h"
#include "Settings.h"

// What the player chose on the menus.
struct MenuChoice {
    enum class Kind {
        // Play on with the paused match.
        resume,
        // A match at this machine, of setup.
        play,
        // A match across machines, hosted here, of setup.
        host,
        // The match hosted at address.
        join,
        // Out of the match, back to the main menu.
        leave,
        quit,
        // The match being played kept as a replay of its own; it stays
        // paused, or its result shown.
        keep,
        // Out of any match, the replay watched in the window.
        watch,
    };
    Kind kind = Kind::resume;
    MatchSetup setup;
    NetAddress address;
    // The address as the player typed it, kept among the recent ones.
    std::string typed;
    // The replay to watch, as read when chosen (leaving a match for it
    // writes the last match's file anew), and its file.
    std::shared_ptr<const Replay> replay;
    std::string replayPath;
};

// What the settings screens change: the window applies each change at once
// and keeps it in the player's folder.
class SettingsKeeper {
public:
    virtual ~SettingsKeeper();
    virtual const Settings& settings() const = 0;
    virtual void changeSettings(const Settings& settings) = 0;
    // Binds a person's action to the pressed key, or says why not.
    virtual Rebinding rebind(int slotIndex, KeyAction action, const SDL_Keysym& pressed) = 0;
    // Binds the pressed button of a pad to a person's action, or says why not.
    virtual Rebinding rebindButton(int slotIndex, KeyAction action, SDL_GameControllerButton pressed) = 0;
    virtual void restoreStandardKeys(int slotIndex) = 0;
};

class FrontDoor {
public:
    // The addresses joined lately, the latest first, this many at most.
    static constexpr std::size_t mostRecentAddresses = 5;
    // An address is a host name or a numeric address, and a port.
    static constexpr std::size_t mostAddressLength = 64;

    // controls tells how each person plays, for the screens that show it.
    explicit FrontDoor(const Controls& controls);

    // The main menu, Play selected with the match kept.
    void openMain(const MatchSetup& kept);
    // The same menu over a paused match, Resume selected; canLeave adds the
    // way back to the main menu.
    void openPause(const MatchSetup& playing, bool canLeave);
    // A match across machines that could not be hosted or joined, over the
    // main menu: why, and a way to try again or back to the screen it was
    // chosen on.
    void openFailure(const MenuChoice& tried, const std::string& why);
    // A match that ended: its standings, the winner first, with the way to
    // play it again and the way to the main menu.
    void openStandings(const std::string& title, const std::vector<std::string>& rows, const MatchSetup& ended);
    // The rows of standings as a screen's lines, numbered.
    static std::vector<MenuLine> standingsLines(const std::vector<std::string>& rows);
    // The standings of the match being played, for the pause menu's "This
    // match so far"; none before its first game ends.
    void setStandingsSoFar(std::vector<std::string> rows);
    void close();
    bool isOpen() const;
    MenuStack& menus();
    const MenuStack& menus() const;
    // What was chosen since the last call, once.
    std::optional<MenuChoice> takeChoice();

    // The addresses joined lately, the latest first.
    void setRecentAddresses(std::vector<std::string> addresses);
    // The player's folder, ending with a separator, whose replays the
    // Replays screen lists; empty for none.
    void setReplayFolder(std::string userFolder);
    // The match the menus show and change.
    const MatchSetup& chosenMatch() const;
    // Where the settings screens' changes go; without one the menus offer
    // no settings.
    void keepSettingsWith(SettingsKeeper& keeper);

    // While a controls screen waits for the key or the pad's button to
    // bind, every key pressed goes to pressKey and every button but Start
    // (which goes back) to pressButton, instead of the menus.
    bool isAwaitingKey() const;
    // Binds the key or button pressed to the action waited for, and says how
    // it went on the person's controls screen.
    void pressKey(const SDL_Keysym& pressed);
    void pressButton(SDL_GameControllerButton pressed);

private:
    // The item that starts the match chosen, selected, its words after lead.
    void addPlayItem(Menu& screen, const std::string& lead);
    void addMatchItems(Menu& screen, bool hosting);
    void addCommonItems(Menu& screen);
    std::unique_ptr<Menu> hostScreen();
    std::unique_ptr<Menu> joinScreen();
    // A wheel of characters a pad types into text with (shown after label),
    // at most `most` of them; the item of doneWords goes on with it.
    std::unique_ptr<Menu> padKeyboard(const std::string& label, std::string& text, std::string characters,
                                      std::size_t most, const std::string& doneWords, std::function<void()> done);
    std::unique_ptr<Menu> howToPlay();
    std::unique_ptr<Menu> settingsScreen();
    std::unique_ptr<Menu> controlsScreen();
    std::unique_ptr<Menu> personControls(int slotIndex);
    std::unique_ptr<Menu> keyWaiting(int slotIndex, KeyAction action);
    std::unique_ptr<Menu> soundScreen();
    std::unique_ptr<Menu> displayScreen();
    std::unique_ptr<Menu> namesScreen();
    // A volume of the settings, in steps, and a setting that is on or off,
    // as items of a screen.
    void addVolume(Menu& screen, const std::string& label, int Settings::*volume);
    void addSwitch(Menu& screen, const std::string& label, bool Settings::*setting, const char* onWord,
                   const char* offWord);
    // The settings as they stand, changed by change, applied and kept.
    void changeSettings(const std::function<void(Settings&)>& change);
    // The names as typed on the names screen, fitted and kept.
    void keepNames();
    // Back on the person's controls, saying how the binding went.
    void sayRebinding(const Rebinding& rebinding);
    void changePeople(int step, bool hosting);
    void changeComputers(int step, bool hosting);
    void changeLevel(int step);
    // Joining the typed address, or why it cannot be.
    void join(const std::string& typed);
    void choose(MenuChoice::Kind kind);

    const Controls& controls;
    MenuStack stack;
    MatchSetup chosen;
    // Until the player changes the computer combatants, changing the people
    // keeps the arena's four seats filled.
    bool computersChosen = false;
    std::vector<std::string> recent;
    std::string replayFolder;
    // The address being typed.
    std::string address;
    // The on-screen keyboard's character.
    int keyboardIndex = 0;
    SettingsKeeper* settingsKeeper = nullptr;
    // The action a controls screen waits for a key for, if any.
    struct AwaitedKey {
        int slotIndex = 0;
        KeyAction action = KeyAction::up;
    };
    std::optional<AwaitedKey> awaited;
    // The names as the names screen has them typed.
    std::array<std::string, seatCount> typedNames;
    // The person whose name a pad types.
    int namedSeat = 0;
    std::vector<std::string> standingsSoFar;
    std::optional<MenuChoice> choice;
};

// The match in a few words, as the Play item shows it.
std::string matchSummary(const MatchSetup& setup);
// One person's controls as bound, as the keys are labelled on this keyboard.
std::string controlsLine(const Controls& controls, int slotIndex, int people);

#endif
