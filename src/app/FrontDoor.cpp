// FrontDoor.cpp -- the screens of the menus and what their items do.
#include "FrontDoor.h"

#include <algorithm>
#include <utility>

#include "Board.h"
#include "Bomb.h"
#include "PowerUp.h"
#include "ReplayCatalogue.h"
#include "ReplaysScreen.h"

namespace {

// What a pad types with, one character at a time: an address's, a name's.
const std::string addressCharacters = "0123456789.:abcdefghijklmnopqrstuvwxyz-";
// Its space is typed like any other character; the wheel in padKeyboard shows it as the word
// "space" so that it can be seen.
const std::string nameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -.";

// A person's five actions in the order the controls screens list them: the
// walk as the arrows lie, then the bomb.
constexpr std::array<KeyAction, keyActionCount> listedActions = {KeyAction::up, KeyAction::left, KeyAction::down,
                                                                 KeyAction::right, KeyAction::bomb};

// The title each controls screen puts before an action's bound key and pad button.
std::string actionTitle(KeyAction action)
{
    switch (action) {
        case KeyAction::up: return "Walk up";
        case KeyAction::left: return "Walk left";
        case KeyAction::down: return "Walk down";
        case KeyAction::right: return "Walk right";
        case KeyAction::bomb: return "Lay a bomb";
    }
    // Only reached for a value outside the five actions; it gives an empty title.
    return {};
}

std::string percent(int volume) { return std::to_string(volume) + " %"; }

// The separator goes only between names, so one name comes back alone and an empty list gives an
// empty string.
std::string joinedNames(const std::vector<std::string>& names, const char* separator)
{
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : separator) + name;
    return joined;
}

// Every key bound to one of the game's own actions, by name, for the lines of the help and
// key-waiting screens.
std::string keyNames(const KeyBindings& bindings, GameKey action, const char* separator)
{
    std::vector<std::string> names;
    for (const KeyBinding& key : bindings.gameKeys(action)) names.push_back(key.name());
    return joinedNames(names, separator);
}

// Steps through a list of choices, round its ends.
template <typename T>
T stepThrough(const std::vector<T>& values, const T& current, int step)
{
    // A current value missing from the list counts as its first, so a step of 1 then gives the
    // second value.
    const auto at = std::find(values.begin(), values.end(), current);
    const int count = static_cast<int>(values.size());
    const int index = at == values.end() ? 0 : static_cast<int>(at - values.begin());
    // Adding count after the first modulo keeps negative steps in range: at index 0 of three
    // values, a step of -1 gives ((0 - 1) % 3 + 3) % 3 = 2, the last value.
    return values[((index + step) % count + count) % count];
}

// "speedUp" as a player reads it: "Speed up".
std::string powerUpTitle(const std::string& name)
{
    // Each capital starts a new lower-case word after a space, and the first character is raised
    // to a capital: "speedUp" gives "S", "peed", then " u" and "p".
    std::string title;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            title += ' ';
            title += static_cast<char>(c - 'A' + 'a');
        } else {
            title += title.empty() ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return title;
}

// What a power-up does, from its row of the table.
std::string powerUpEffect(const PowerUp& kind)
{
    // Any positive change reads as a gain and zero or less as a loss; only the stat and that sign
    // are used, not the size of the change.
    const bool up = kind.change > 0;
    switch (kind.stat) {
        case PowerUp::Stat::speed: return up ? "walk faster" : "walk slower";
        case PowerUp::Stat::range: return up ? "blasts reach one tile further" : "blasts reach one tile less far";
        case PowerUp::Stat::bombCapacity: return up ? "one more bomb at a time" : "one bomb fewer at a time";
    }
    return {};
}

// A duration counted in turns, in seconds as the player reads them: "1.6",
// "60".
std::string seconds(int turns)
{
    // Integer division drops anything finer than a tenth of a second.
    const int tenths = turns * turnMilliseconds / 100;
    // A whole number of seconds shows no decimal: 16 tenths gives "1.6", while 600 tenths gives
    // "60" and not "60.0".
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "");
}

}  // namespace

// An endless match adds nothing after the counts; any other length adds its own text after a
// comma, as in "2 people, 1 computer, " and the length.
std::string matchSummary(const MatchSetup& setup)
{
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    const std::string end = setup.length.isEndless() ? "" : ", " + setup.length.text();
    // With no humans the match is one to watch, and only the computers are counted.
    if (setup.humans == 0) return "watch " + count(setup.ais, "computer", "computers") + end;
    if (setup.ais == 0) return count(setup.humans, "person", "people") + end;
    return count(setup.humans, "person", "people") + ", " + count(setup.ais, "computer", "computers") + end;
}

// people decides only whether slot 0 also lists the laptop bomb keys, under the same rule Controls
// keeps for fewer than two players.
std::string controlsLine(const Controls& controls, int slotIndex, int people)
{
    const SlotKeys& keys = controls.bindings().slot(slotIndex);
    std::vector<std::string> walk;
    for (KeyAction action : {KeyAction::up, KeyAction::left, KeyAction::down, KeyAction::right}) {
        // The walk keys are read in the order up, left, down, right, the order the arrows lie on a
        // keyboard.
        walk.push_back(keys[static_cast<int>(action)].name());
    }
    std::vector<std::string> bomb = {keys[static_cast<int>(KeyAction::bomb)].name()};
    if (slotIndex == 0 && people < 2) {
        for (const KeyBinding& key : KeyBindings::laptopBombKeys()) bomb.push_back(key.name());
    }
    std::string line = "Person " + std::to_string(slotIndex + 1) + ": walk " + joinedNames(walk, " ") + ", bomb " +
                       joinedNames(bomb, " or ");
    // Whether a pad is connected is read from Controls when the line is built, so a pad joining
    // later shows only on a screen built after it.
    if (controls.hasPad(slotIndex)) line += ", and a pad";
    return line;
}

FrontDoor::FrontDoor(const Controls& peopleControls) : controls(peopleControls) {}

void FrontDoor::openMain(const MatchSetup& kept)
{
    // Every earlier screen is closed, so Back on the main menu never leads into a menu left open
    // before.
    stack.closeAll();
    chosen = kept;
    // Cleared again, so People keeps the arena's seats filled until the player changes the
    // computers on this menu.
    computersChosen = false;
    auto screen = std::make_unique<Menu>("Fusefight");
    addPlayItem(*screen, "Play: ");
    addMatchItems(*screen, false);
    addCommonItems(*screen);
    screen->addChoice("Quit", [this] { choose(MenuChoice::Kind::quit); });
    stack.open(std::move(screen));
}

void FrontDoor::openPause(const MatchSetup& playing, bool canLeave)
{
    stack.closeAll();
    chosen = playing;
    computersChosen = false;
    auto screen = std::make_unique<Menu>("Paused");
    std::vector<MenuLine> lines;
    if (playing.humans == 0) lines.push_back({"Nobody plays: a match to watch", ""});
    // No more lines than Controls has slots, even if the match has more humans.
    for (int k = 0; k < std::min(playing.humans, Controls::slotCount); k++) {
        lines.push_back({controlsLine(controls, k, playing.humans), ""});
    }
    screen->setLines(std::move(lines));
    screen->addChoice("Resume", [this] { choose(MenuChoice::Kind::resume); });
    // The item is only there when standings were set before this menu opened, but the standings
    // screen reads standingsSoFar when it is chosen.
    if (!standingsSoFar.empty()) {
        screen->addChoice("This match so far", [this] {
            auto standings = std::make_unique<Menu>("This match so far");
            standings->setLines(standingsLines(standingsSoFar));
            standings->addChoice("Back", [this] { stack.back(); });
            stack.open(std::move(standings));
        });
    }
    addPlayItem(*screen, "New match: ");
    addMatchItems(*screen, false);
    addCommonItems(*screen);
    screen->addChoice("Keep this replay", [this] { choose(MenuChoice::Kind::keep); });
    if (canLeave) screen->addChoice("Main menu", [this] { choose(MenuChoice::Kind::leave); });
    screen->addChoice("Quit", [this] { choose(MenuChoice::Kind::quit); });
    // Resume was the first item added, so this selects it instead of the Play item that
    // addPlayItem selected.
    screen->select(0);
    // Going back from the pause menu plays on.
    stack.open(std::move(screen), [this] { choose(MenuChoice::Kind::resume); });
}

void FrontDoor::openFailure(const MenuChoice& tried, const std::string& why)
{
    // Any kind other than join is taken as a failed host.
    const bool joining = tried.kind == MenuChoice::Kind::join;
    if (joining) {
        // The typed address is put back before the join screen is built, so the player finds it
        // there to correct.
        address = tried.typed;
        // The host or join screen goes on top of whatever is open, with the failure screen above
        // it, so Back leads to the screen the attempt was made from.
        stack.open(joinScreen());
    } else {
        chosen = tried.setup;
        stack.open(hostScreen());
    }
    auto screen = std::make_unique<Menu>(joining ? "No match joined" : "No match hosted");
    screen->setLines({{joining ? "Joining " + tried.typed + " failed:" : "Hosting failed:", ""}, {why, ""}});
    // Try again hands out the same choice as before, with its parsed address and setup, without
    // parsing the address again.
    screen->addChoice("Try again", [this, tried] { choice = tried; });
    screen->addChoice("Back", [this] { stack.back(); });
    stack.open(std::move(screen));
}

void FrontDoor::openStandings(const std::string& title, const std::vector<std::string>& rows, const MatchSetup& ended)
{
    // chosen takes the ended match's setup, so Play again starts the same match.
    stack.closeAll();
    chosen = ended;
    auto screen = std::make_unique<Menu>(title);
    screen->setLines(standingsLines(rows));
    screen->addChoice("Play again", [this] { choose(MenuChoice::Kind::play); });
    screen->addChoice("Menu", [this] { choose(MenuChoice::Kind::leave); });
    stack.open(std::move(screen));
}

void FrontDoor::setStandingsSoFar(std::vector<std::string> rows) { standingsSoFar = std::move(rows); }

std::vector<MenuLine> FrontDoor::standingsLines(const std::vector<std::string>& rows)
{
    std::vector<MenuLine> lines;
    // Numbered from 1: the first row becomes "1. " followed by its text.
    for (std::size_t k = 0; k < rows.size(); k++) lines.push_back({std::to_string(k + 1) + ". " + rows[k], ""});
    return lines;
}

void FrontDoor::close() { stack.closeAll(); }

bool FrontDoor::isOpen() const { return stack.isOpen(); }

MenuStack& FrontDoor::menus() { return stack; }

const MenuStack& FrontDoor::menus() const { return stack; }

std::optional<MenuChoice> FrontDoor::takeChoice()
{
    // Moving out of an optional still leaves it holding a value, so reset is what makes each
    // choice come out only once.
    std::optional<MenuChoice> made = std::move(choice);
    choice.reset();
    return made;
}

void FrontDoor::setRecentAddresses(std::vector<std::string> addresses)
{
    recent = std::move(addresses);
    // Only the first mostRecentAddresses are kept, the latest ones, since the list comes latest
    // first.
    if (recent.size() > mostRecentAddresses) recent.resize(mostRecentAddresses);
}

void FrontDoor::setReplayFolder(std::string userFolder) { replayFolder = std::move(userFolder); }

const MatchSetup& FrontDoor::chosenMatch() const { return chosen; }

void FrontDoor::keepSettingsWith(SettingsKeeper& keeper) { settingsKeeper = &keeper; }

bool FrontDoor::isAwaitingKey() const { return awaited.has_value(); }

void FrontDoor::pressKey(const SDL_Keysym& pressed)
{
    // A key pressed when nothing waits for one, or with no keeper to bind it, does nothing.
    if (!awaited || settingsKeeper == nullptr) return;
    sayRebinding(settingsKeeper->rebind(awaited->slotIndex, awaited->action, pressed));
}

void FrontDoor::pressButton(SDL_GameControllerButton pressed)
{
    if (!awaited || settingsKeeper == nullptr) return;
    sayRebinding(settingsKeeper->rebindButton(awaited->slotIndex, awaited->action, pressed));
}

void FrontDoor::sayRebinding(const Rebinding& rebinding)
{
    // This closes the key-waiting screen, which personControls opened with awaited.reset() for
    // going back, so the note lands on the person's controls screen below it.
    stack.back();
    stack.top().setNote(rebinding.said);
}

void FrontDoor::addPlayItem(Menu& screen, const std::string& lead)
{
    // Shows the match it starts, as it stands after the rows below it.
    screen.addValue([this, lead] { return lead + matchSummary(chosen); }, nullptr, [this] {
        // The setup is copied when the item is chosen, so any change made on the rows below is
        // included.
        MenuChoice made;
        made.kind = MenuChoice::Kind::play;
        made.setup = chosen;
        choice = made;
    });
    // The item just added is the last one, so this selects it; openPause later selects Resume
    // instead.
    screen.select(static_cast<int>(screen.items().size()) - 1);
}

void FrontDoor::addMatchItems(Menu& screen, bool hosting)
{
    // hosting reaches the change functions, which then keep at least one person, the host.
    screen.addValue([this] { return "People: " + std::to_string(chosen.humans); },
                    [this, hosting](int step) { changePeople(step, hosting); });
    screen.addValue([this] { return "Computer combatants: " + std::to_string(chosen.ais); },
                    [this, hosting](int step) { changeComputers(step, hosting); });
    // The level shows by its name and steps round the list computerLevels gives.
    screen.addValue([this] { return "Computer level: " + computerLevelName(chosen.level); },
                    [this](int step) { changeLevel(step); });
    // Machines that play one match do not agree on its end: a hosted match
    // is endless.
    if (!hosting) {
        // Lengths step round MatchLength::offered(), wrapping at both ends.
        screen.addValue([this] { return "Match: " + chosen.length.text(); },
                        [this](int step) { chosen.length = stepThrough(MatchLength::offered(), chosen.length, step); });
    }
}

void FrontDoor::addCommonItems(Menu& screen)
{
    // These items come last on both the main menu and the pause menu.
    screen.addHeading("Play across machines");
    screen.addChoice("Host a match", [this] { stack.open(hostScreen()); });
    screen.addChoice("Join a match", [this] { stack.open(joinScreen()); });
    // Listed anew each time: a match ended or kept since is there.
    screen.addChoice("Replays", [this] {
        // The catalogue reads the folder each time Replays is chosen; an empty folder string is
        // passed along as it is.
        stack.open(replaysScreen(
            ReplayCatalogue(replayFolder).list(),
            [this](const std::string& path, Replay replay) {
                // choose must come first, because it creates the choice that the next two lines
                // fill in with the path and the replay read.
                choose(MenuChoice::Kind::watch);
                choice->replayPath = path;
                choice->replay = std::make_shared<const Replay>(std::move(replay));
            },
            [this] { stack.back(); }));
    });
    // Whether a keeper is set is checked when the screen is built, so keepSettingsWith must be
    // called before a menu opens for it to offer Settings.
    if (settingsKeeper != nullptr) screen.addChoice("Settings", [this] { stack.open(settingsScreen()); });
    screen.addChoice("How to play", [this] { stack.open(howToPlay()); });
}

std::unique_ptr<Menu> FrontDoor::hostScreen()
{
    // The host plays seat 1.
    if (chosen.humans == 0) changePeople(1, true);
    // If seats had been empty, changePeople has already given the host a seat and adjusted the
    // computers to match.
    auto screen = std::make_unique<Menu>("Host a match");
    screen->setLines({{"People on other machines take the seats of people 2 and on;", ""},
                      {"Return on the next screen starts with the seats taken.", ""}});
    screen->addChoice("Open the match on port " + std::to_string(NetAddress::defaultPort), [this] {
        MenuChoice made;
        made.kind = MenuChoice::Kind::host;
        made.setup = chosen;
        // The length is reset to MatchLength's default whatever the main menu had chosen, since a
        // hosted match offers no Match row.
        made.setup.length = MatchLength();
        choice = made;
    });
    addMatchItems(*screen, true);
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

std::unique_ptr<Menu> FrontDoor::joinScreen()
{
    auto screen = std::make_unique<Menu>("Join a match");
    screen->setLines({{"Type the host's address: HOST or HOST:PORT", ""}});
    // The text item edits the address member itself, so the pad keyboard and a failed join both
    // see the same string.
    screen->addText([this] { return "Address: " + address; }, address, mostAddressLength,
                    [this] { join(address); });
    if (!recent.empty()) screen->addHeading("Joined lately");
    // Each earlier address is captured by value, so choosing one joins that address without
    // touching what is typed.
    for (const std::string& earlier : recent) screen->addChoice(earlier, [this, earlier] { join(earlier); });
    // Other ways to find a match (a room's code, the games on this network)
    // take their places here, after the addresses.
    screen->addChoice("Type with a pad", [this] {
        // The pad keyboard types into the same address member, and its Join item joins whatever
        // that member holds then.
        stack.open(padKeyboard("Address", address, addressCharacters, mostAddressLength, "Join", [this] { join(address); }));
    });
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

std::unique_ptr<Menu> FrontDoor::padKeyboard(const std::string& label, std::string& text, std::string characters,
                                             std::size_t most, const std::string& doneWords,
                                             std::function<void()> done)
{
    auto screen = std::make_unique<Menu>("Type with a pad");
    screen->setLines({{"Left and Right turn the wheel of characters, A types one.", ""}});
    // text is held by reference, so the string must outlive the screen; the callers pass
    // FrontDoor's own members.
    screen->addValue([label, &text] { return label + ": " + text; }, nullptr, nullptr);
    // Each pad keyboard opened starts its wheel on the first character; every pad keyboard shares
    // this one index.
    keyboardIndex = 0;
    // Shared, so the three lambdas below all read one copy of the characters, for as long as the
    // screen keeps any of them.
    const auto wheel = std::make_shared<std::string>(std::move(characters));
    screen->addValue(
        [this, wheel] {
            const char shown = (*wheel)[static_cast<std::size_t>(keyboardIndex)];
            return std::string("Character: ") + (shown == ' ' ? std::string("space") : std::string(1, shown));
        },
        [this, wheel](int step) {
            const int count = static_cast<int>(wheel->size());
            // The same wrap as stepThrough: Left on the first character turns to the last one.
            keyboardIndex = ((keyboardIndex + step) % count + count) % count;
        },
        [this, wheel, &text, most] {
            // A character is typed only while text is below most, so choosing at the limit leaves
            // the text as it is.
            if (text.size() < most) text += (*wheel)[static_cast<std::size_t>(keyboardIndex)];
        });
    screen->addChoice("Erase", [&text] {
        // Erasing an empty text does nothing.
        if (!text.empty()) text.pop_back();
    });
    screen->addChoice(doneWords, std::move(done));
    screen->addChoice("Back", [this] { stack.back(); });
    // Item 1 is the character wheel, after the text it types into.
    screen->select(1);
    return screen;
}

std::unique_ptr<Menu> FrontDoor::howToPlay()
{
    auto screen = std::make_unique<Menu>("How to play");
    std::vector<MenuLine> lines = {
        {"Be the last combatant standing: a game won scores 5 points.", ""},
        {"A bomb goes off after " + seconds(Bomb::fuseTurns) + " s, its blast along its row and column.", ""},
        {"Blasts break walls, set off bombs and end whoever they touch.", ""},
        {"", ""},
    };
    // A watched match still shows the first person's controls; with that one person, controlsLine
    // adds the laptop bomb keys.
    const int people = std::max(1, chosen.humans);
    for (int k = 0; k < std::min(people, Controls::slotCount); k++) {
        lines.push_back({controlsLine(controls, k, people), ""});
    }
    const KeyBindings& bindings = controls.bindings();
    lines.push_back({keyNames(bindings, GameKey::pause, ", ") + " or a pad's Start: pause and the menu", ""});
    lines.push_back({keyNames(bindings, GameKey::mute, " or ") + ": sound off or on; F11: full screen", ""});
    lines.push_back({keyNames(bindings, GameKey::fastForward, " or ") + " held, once every person is out: faster", ""});
    lines.push_back({"", ""});
    lines.push_back({"Broken walls may leave power-ups:", ""});
    // One line for each power-up kind, in the order of the kinds table.
    for (int k = 0; k < PowerUp::kindCount; k++) {
        const PowerUp& kind = PowerUp::kinds()[k];
        // The line's second part carries the power-up's own name, unlike the other lines, whose
        // second part is empty.
        lines.push_back({powerUpTitle(kind.name) + ": " + powerUpEffect(kind), kind.name});
    }
    lines.push_back({"", ""});
    lines.push_back({"Sudden death: after " + seconds(Board::gameTurns) +
                         " s the walls fall one by one, in a spiral",
                     ""});
    lines.push_back({"from the rim to the centre, crushing whoever stands beneath.", ""});
    screen->setLines(std::move(lines));
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

std::unique_ptr<Menu> FrontDoor::settingsScreen()
{
    auto screen = std::make_unique<Menu>("Settings");
    screen->setLines({{"Every change applies at once and is kept for the next start.", ""}});
    screen->addChoice("Controls", [this] { stack.open(controlsScreen()); });
    screen->addChoice("Sound", [this] { stack.open(soundScreen()); });
    screen->addChoice("Display", [this] { stack.open(displayScreen()); });
    screen->addChoice("Names", [this] {
        // The names are copied when the screen opens, so typing changes only typedNames until
        // keepNames keeps them.
        typedNames = settingsKeeper->settings().names;
        // Names typed and then left are kept all the same.
        stack.open(namesScreen(), [this] { keepNames(); });
    });
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

std::unique_ptr<Menu> FrontDoor::controlsScreen()
{
    auto screen = std::make_unique<Menu>("Controls");
    std::vector<MenuLine> lines;
    // Passing slotCount as the number of people leaves out the laptop bomb keys, which apply only
    // when fewer than two play.
    for (int k = 0; k < Controls::slotCount; k++) lines.push_back({controlsLine(controls, k, Controls::slotCount), ""});
    lines.push_back({"A person's pad walks with its left stick too, whatever its buttons.", ""});
    screen->setLines(std::move(lines));
    for (int k = 0; k < Controls::slotCount; k++) {
        screen->addChoice("Person " + std::to_string(k + 1), [this, k] { stack.open(personControls(k)); });
    }
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

std::unique_ptr<Menu> FrontDoor::personControls(int slotIndex)
{
    auto screen = std::make_unique<Menu>("Person " + std::to_string(slotIndex + 1) + "'s keys");
    screen->setLines({{"Choose an action, then press its new key or pad button.", ""}});
    for (const KeyAction action : listedActions) {
        screen->addValue(
            [this, slotIndex, action] {
                const int a = static_cast<int>(action);
                // Read each time the item is drawn, so a new binding shows as soon as the
                // key-waiting screen closes.
                return actionTitle(action) + ": " + controls.bindings().slot(slotIndex)[a].name() + ", pad " +
                       KeyBindings::buttonName(controls.bindings().padButtons(slotIndex)[a]);
            },
            nullptr, [this, slotIndex, action] { stack.open(keyWaiting(slotIndex, action), [this] { awaited.reset(); }); });
    }
    // The note goes on the top screen, which is this one, since the choice is made from it.
    screen->addChoice("Back to the standard keys", [this, slotIndex] {
        settingsKeeper->restoreStandardKeys(slotIndex);
        stack.top().setNote("Person " + std::to_string(slotIndex + 1) + " has the standard keys again");
    });
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

std::unique_ptr<Menu> FrontDoor::keyWaiting(int slotIndex, KeyAction action)
{
    // Set when the screen is built, just before it is opened; from here isAwaitingKey is true
    // until the screen is left.
    awaited = AwaitedKey{slotIndex, action};
    auto screen = std::make_unique<Menu>("Press a key");
    const KeyBindings& bindings = controls.bindings();
    screen->setLines({{"Press the new key or pad button for person " + std::to_string(slotIndex + 1) + ": " +
                           actionTitle(action) + ".",
                       ""},
                      {"A key another action has is handed over, and that action takes the old one.", ""},
                      {"The game's own keys stay its own: " + keyNames(bindings, GameKey::pause, ", ") + ", " +
                           keyNames(bindings, GameKey::mute, ", ") + ", " +
                           keyNames(bindings, GameKey::fastForward, ", ") + ", F11 and F3.",
                       ""}});
    // Every key pressed here is the one to bind, Return too; a key the game
    // keeps, Escape among them, is refused and leads back all the same.
    screen->setHint("A click on Cancel or a pad's Start goes back");
    // Leaving by Cancel goes through the same back path, and so through personControls'
    // awaited.reset(), as a bound key does.
    screen->addChoice("Cancel", [this] { stack.back(); });
    return screen;
}

std::unique_ptr<Menu> FrontDoor::soundScreen()
{
    auto screen = std::make_unique<Menu>("Sound");
    // Member pointers let one helper serve both volumes; each reads and writes only its own field.
    addVolume(*screen, "Effects", &Settings::effectsVolume);
    addVolume(*screen, "Music", &Settings::musicVolume);
    addSwitch(*screen, "Sound", &Settings::muted, "muted", "on");
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

std::unique_ptr<Menu> FrontDoor::displayScreen()
{
    auto screen = std::make_unique<Menu>("Display");
    screen->setLines({{"Numbers on the combatants tell them apart without their colours.", ""}});
    addSwitch(*screen, "Full screen", &Settings::fullScreen, "on", "off");
    addSwitch(*screen, "Combatants marked by number", &Settings::numberMarks, "on", "off");
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

void FrontDoor::addVolume(Menu& screen, const std::string& label, int Settings::*volume)
{
    screen.addValue([this, label, volume] { return label + ": " + percent(settingsKeeper->settings().*volume); },
                    [this, volume](int step) {
                        changeSettings([volume, step](Settings& settings) {
                            // Settings::steppedVolume decides the new volume from the current one
                            // and the step; this code never clamps it.
                            settings.*volume = Settings::steppedVolume(settings.*volume, step);
                        });
                    });
}

void FrontDoor::addSwitch(Menu& screen, const std::string& label, bool Settings::*setting, const char* onWord,
                          const char* offWord)
{
    // The same action serves the step and choosing, so every use of the item flips the setting
    // once.
    const auto turnOver = [this, setting] {
        changeSettings([setting](Settings& settings) { settings.*setting = !(settings.*setting); });
    };
    // Left, Right and choosing all turn it over: it has but two values.
    screen.addValue(
        [this, label, setting, onWord, offWord] {
            // The words are read from the keeper's settings each time, so they show the value
            // after any change.
            return label + ": " + (settingsKeeper->settings().*setting ? onWord : offWord);
        },
        [turnOver](int) { turnOver(); }, turnOver);
}

std::unique_ptr<Menu> FrontDoor::namesScreen()
{
    auto screen = std::make_unique<Menu>("Names");
    screen->setLines({{"Each person's name shows under their score and in the result.", ""}});
    for (int k = 0; k < seatCount; k++) {
        // A reference into typedNames, so each text item and its label see the same string as the
        // pad keyboard.
        std::string& typed = typedNames[static_cast<std::size_t>(k)];
        screen->addText([k, &typed] { return "Person " + std::to_string(k + 1) + ": " + typed; }, typed,
                        Settings::longestName, [this] {
                            // Return keeps every typed name, not only this one, then moves the
                            // selection on to the next row.
                            keepNames();
                            stack.top().moveSelection(1);
                        });
    }
    // Steps wrap round the seats, as the character wheel does.
    screen->addValue([this] { return "Type with a pad: person " + std::to_string(namedSeat + 1); },
                     [this](int step) { namedSeat = ((namedSeat + step) % seatCount + seatCount) % seatCount; },
                     [this] {
                         std::string& typed = typedNames[static_cast<std::size_t>(namedSeat)];
                         // The keyboard types straight into the chosen seat's name; Done keeps the
                         // names and goes back to this screen.
                         stack.open(padKeyboard("Person " + std::to_string(namedSeat + 1), typed, nameCharacters, Settings::longestName, "Done", [this] {
                             keepNames();
                             stack.back();
                         }));
                     });
    screen->addChoice("Back", [this] { stack.back(); });
    return screen;
}

void FrontDoor::changeSettings(const std::function<void(Settings&)>& change)
{
    // A whole Settings is copied, changed and handed back, so the keeper gets every field and not
    // only the one that changed.
    Settings changed = settingsKeeper->settings();
    change(changed);
    settingsKeeper->changeSettings(changed);
}

void FrontDoor::keepNames()
{
    changeSettings([this](Settings& settings) {
        for (int k = 0; k < seatCount; k++) {
            // Each name is fitted with its seat number, counted from 1, before it is kept.
            settings.names[static_cast<std::size_t>(k)] = Settings::fittedName(typedNames[static_cast<std::size_t>(k)], k + 1);
        }
    });
    // Read back from the keeper, so the screen shows the names as fitted and kept, not as typed.
    typedNames = settingsKeeper->settings().names;
}

// The virtual destructor's one definition, kept in this file.
SettingsKeeper::~SettingsKeeper() = default;

void FrontDoor::changePeople(int step, bool hosting)
{
    const int most = MatchSetup::maxCombatants;
    // People stay between zero, or one when hosting, and maxCombatants; a step past either end
    // just stops there.
    chosen.humans = std::clamp(chosen.humans + step, hosting ? 1 : 0, most);
    if (computersChosen) {
        // The computer combatants the player set give way only as far as
        // the match needs.
        chosen.ais = std::clamp(chosen.ais, std::max(0, MatchSetup::minCombatants - chosen.humans), most - chosen.humans);
    } else {
        // The arena's seats stay filled: one person fewer is one computer
        // combatant more.
        chosen.ais = most - chosen.humans;
    }
}

void FrontDoor::changeComputers(int step, bool hosting)
{
    const int most = MatchSetup::maxCombatants;
    computersChosen = true;
    // When hosting, one seat is always left over for the host.
    chosen.ais = std::clamp(chosen.ais + step, 0, most - (hosting ? 1 : 0));
    // The people then give way: enough are added to reach minCombatants, and they are cut so that
    // people and computers together fit in maxCombatants.
    chosen.humans = std::clamp(chosen.humans, std::max(hosting ? 1 : 0, MatchSetup::minCombatants - chosen.ais),
                               most - chosen.ais);
}

// The level steps round computerLevels(), wrapping at both ends.
void FrontDoor::changeLevel(int step) { chosen.level = stepThrough(computerLevels(), chosen.level, step); }

void FrontDoor::join(const std::string& typed)
{
    const ParsedNetAddress parsed = parseNetAddress(typed);
    // On a parse error no choice is made at all.
    if (!parsed.error.empty()) {
        // Said on the screen it was typed on, which stays to be corrected.
        if (stack.isOpen()) stack.top().setNote(typed.empty() ? "Type an address first." : parsed.error);
        return;
    }
    MenuChoice made;
    made.kind = MenuChoice::Kind::join;
    // The parsed address is the one to connect to, while typed keeps the player's own words for
    // the recent list and for a failed join.
    made.address = parsed.address;
    made.typed = typed;
    choice = made;
}

void FrontDoor::choose(MenuChoice::Kind kind)
{
    // Every kind carries a copy of the chosen setup, even resume and quit, which have no use for
    // it.
    MenuChoice made;
    made.kind = kind;
    made.setup = chosen;
    choice = made;
}
