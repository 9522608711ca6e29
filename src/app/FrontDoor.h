// FrontDoor.h -- the game's menus: the main menu a plain start opens on, the
// same menu over a paused match (Resume first), and the screens they lead to
// (hosting, joining, how to play). What the player chooses is handed out as
// a MenuChoice for the loops to carry out.
#ifndef FUSEFIGHT_FRONT_DOOR_H
#define FUSEFIGHT_FRONT_DOOR_H

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Controls.h"
#include "MatchSetup.h"
#include "Menu.h"
#include "NetAddress.h"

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
    };
    Kind kind = Kind::resume;
    MatchSetup setup;
    NetAddress address;
    // The address as the player typed it, kept among the recent ones.
    std::string typed;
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
    void close();
    bool isOpen() const;
    MenuStack& menus();
    const MenuStack& menus() const;
    // What was chosen since the last call, once.
    std::optional<MenuChoice> takeChoice();

    // The addresses joined lately, the latest first.
    void setRecentAddresses(std::vector<std::string> addresses);
    // The match the menus show and change.
    const MatchSetup& chosenMatch() const;

private:
    // The item that starts the match chosen, selected, its words after lead.
    void addPlayItem(Menu& screen, const std::string& lead);
    void addMatchItems(Menu& screen, bool hosting);
    void addCommonItems(Menu& screen);
    std::unique_ptr<Menu> hostScreen();
    std::unique_ptr<Menu> joinScreen();
    std::unique_ptr<Menu> padKeyboard();
    std::unique_ptr<Menu> howToPlay();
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
    // The address being typed.
    std::string address;
    // The on-screen keyboard's character.
    int keyboardIndex = 0;
    std::optional<MenuChoice> choice;
};

// The match in a few words, as the Play item shows it.
std::string matchSummary(const MatchSetup& setup);
// One person's controls as bound, as the keys are labelled on this keyboard.
std::string controlsLine(const Controls& controls, int slotIndex, int people);

#endif
