// MenuTest.cpp -- the menus without a window: selection, values, typing and
// scrolling on a screen, the stack of screens, and the main and pause menus'
// items.
#include <gtest/gtest.h>

#include <fstream>

#include "FrontDoor.h"
#include "Menu.h"
#include "ReplayCatalogue.h"
#include "ScratchFolder.h"
#include "ScriptedMatch.h"

namespace {

// A screen of a heading, two choices and a value, counting what is done.
struct Counted {
    int chosen = 0;
    int value = 0;
    std::unique_ptr<Menu> screen = std::make_unique<Menu>("Test");

    // The lambdas capture this, so the counters they change belong to the Counted that built them;
    // keep it where it was made, since a moved copy's screen would still update the old counters.
    Counted()
    {
        // Index 0 is the heading, 1 First, 2 the value and 3 Last; the tests below select and
        // expect by these indices.
        screen->addHeading("Heading");
        screen->addChoice("First", [this] { chosen++; });
        // The words are rebuilt from the first lambda each time they are read; the second adds the
        // signed step, so +1, +1, -1 leaves 1.
        screen->addValue([this] { return "Value " + std::to_string(value); }, [this](int step) { value += step; });
        screen->addChoice("Last", nullptr);
    }
};

// The index of the item whose words start with text, or -1.
int itemStarting(const Menu& screen, const std::string& text)
{
    // rfind with position 0 can only match at the start, so this is a prefix test: "Play: 2
    // people" matches "Play".
    for (std::size_t k = 0; k < screen.items().size(); k++) {
        if (screen.items()[k].text().rfind(text, 0) == 0) return static_cast<int>(k);
    }
    // Callers treat -1 as "no such item", both to check absence and to fail chooseItem.
    return -1;
}

void chooseItem(Menu& screen, const std::string& text)
{
    const int index = itemStarting(screen, text);
    // In a void helper a failed ASSERT returns from the helper only; the calling test goes on,
    // with the failure recorded.
    ASSERT_GE(index, 0) << text;
    screen.select(index);
    // Choosing acts on whatever is selected, so the select must come first.
    screen.choose();
}

}  // namespace

TEST(MenuTest, TheSelectionPassesOverHeadingsAndGoesRoundTheEnds)
{
    Counted c;
    Menu& screen = *c.screen;
    // The heading at 0 is skipped, so the screen starts on First.
    EXPECT_EQ(screen.selected(), 1) << "the first item that can be chosen";
    screen.select(0);
    EXPECT_EQ(screen.selected(), 1) << "a heading cannot be selected";
    screen.moveSelection(-1);
    // Going up from First wraps to 2, not 3: Last, whose action is null, is passed over like the
    // heading.
    EXPECT_EQ(screen.selected(), 2) << "up from the first goes round to the last selectable";
    screen.moveSelection(1);
    EXPECT_EQ(screen.selected(), 1) << "down from the last goes round past the heading";
    screen.moveSelection(1);
    // The selection is now the value item at 2, so these steps reach c.value: 0 + 1 + 1 - 1 = 1.
    screen.changeValue(1);
    screen.changeValue(1);
    screen.changeValue(-1);
    EXPECT_EQ(c.value, 1);
    EXPECT_EQ(screen.items()[2].text(), "Value 1") << "the words follow the value";
    screen.select(1);
    // First is a choice, so the step is dropped and the value stays 1.
    screen.changeValue(1);
    EXPECT_EQ(c.value, 1) << "a choice has no value to change";
    screen.choose();
    EXPECT_EQ(c.chosen, 1);
}

TEST(MenuTest, TypedTextKeepsToItsRoomAndToPrintableCharacters)
{
    std::string typed;
    Menu screen("Typing");
    screen.addChoice("Not a field", [] {});
    // The field writes into typed by reference and holds at most 6 characters.
    screen.addText([&typed] { return typed; }, typed, 6, nullptr);
    // The selection is still on the plain choice at 0, so nothing is typed.
    screen.typeText("abc");
    EXPECT_EQ(typed, "") << "only the selected field takes text";
    screen.moveSelection(1);
    ASSERT_TRUE(screen.takesText());
    screen.typeText("1.2\t3");
    // The tab is dropped, giving "1.23"; of ":45678" only ":4" fits the 6 characters and the rest
    // is lost.
    screen.typeText(":45678");
    EXPECT_EQ(typed, "1.23:4");
    screen.eraseText();
    // Each erase removes one character from the end: "1.23:4" becomes "1.23".
    screen.eraseText();
    EXPECT_EQ(typed, "1.23");
}

TEST(MenuTest, ALongListScrollsWithTheSelectionAlwaysShown)
{
    Menu screen("Long");
    // Twice the view plus three, so the list cannot fit and scrolling has room in both directions.
    const int count = Menu::mostItemsShown * 2 + 3;
    for (int k = 0; k < count; k++) screen.addChoice("Item " + std::to_string(k), [] {});
    EXPECT_EQ(screen.shownCount(), Menu::mostItemsShown);
    screen.moveSelection(-1);
    EXPECT_EQ(screen.selected(), count - 1);
    // Wrapping up from item 0 selects the last item, and the view scrolls so that it sits on the
    // bottom row.
    EXPECT_EQ(screen.firstShown(), count - Menu::mostItemsShown) << "the last item brought into view";
    screen.scroll(-1000);
    EXPECT_EQ(screen.firstShown(), 0);
    // Scrolling clamps at 0, leaving the selected last item out of view, so the selection moves to
    // the nearest shown item, the bottom row at mostItemsShown - 1.
    EXPECT_EQ(screen.selected(), Menu::mostItemsShown - 1) << "the selection follows into view, to the nearest item";
    screen.scroll(3);
    EXPECT_EQ(screen.firstShown(), 3);
    // The view now covers items 3 to mostItemsShown + 2, which still holds the selection, so it is
    // not moved.
    EXPECT_EQ(screen.selected(), Menu::mostItemsShown - 1) << "a selection still in view stays";
    // The mouse finds the items where the view drew the shown ones.
    std::vector<MenuPlace> places;
    // One 200 by 30 box per shown row, stacked from y = 100 and starting at x = 10.
    for (int k = 0; k < screen.shownCount(); k++) places.push_back(MenuPlace{10, 100 + 30 * k, 200, 30});
    screen.placeItems(places);
    // y = 165 falls in the third box (160 to 190), row 2, and the view starts at item 3, so the
    // item is 5.
    EXPECT_EQ(screen.itemAt(50, 100 + 30 * 2 + 5), 3 + 2);
    // x = 5 is left of every box and y = 99 above the first, so neither finds an item.
    EXPECT_EQ(screen.itemAt(5, 105), -1);
    EXPECT_EQ(screen.itemAt(50, 99), -1);
}

TEST(MenuTest, GoingBackClosesScreensDownToTheFirst)
{
    MenuStack stack;
    int rootBacks = 0, innerBacks = 0;
    // The callback is run when going back is asked of this screen.
    stack.open(std::make_unique<Menu>("Root"), [&rootBacks] { rootBacks++; });
    auto inner = std::make_unique<Menu>("Inner");
    // An item that closes its own screen: nothing of the screen is used after.
    inner->addChoice("Back", [&stack] { stack.back(); });
    stack.open(std::move(inner), [&innerBacks] { innerBacks++; });
    ASSERT_EQ(stack.depth(), 2);
    // The inner screen's only item pops that same screen from inside its own action.
    stack.top().choose();
    EXPECT_EQ(stack.depth(), 1);
    // Closing the inner screen through back ran its callback once.
    EXPECT_EQ(innerBacks, 1);
    EXPECT_EQ(stack.top().title(), "Root");
    // Going back on the last screen left keeps it open and only calls its callback.
    stack.back();
    EXPECT_EQ(stack.depth(), 1) << "the first screen stays";
    EXPECT_EQ(rootBacks, 1) << "and tells its owner";
    stack.closeAll();
    EXPECT_FALSE(stack.isOpen());
}

TEST(FrontDoorTest, TheMainMenuOpensOnPlayShowingTheKeptMatch)
{
    Controls controls;
    FrontDoor door(controls);
    MatchSetup kept;
    kept.humans = 2;
    kept.ais = 1;
    door.openMain(kept);
    const Menu& screen = door.menus().top();
    // The main menu opens with its first item, Play, selected, and that item's words show the kept
    // counts.
    ASSERT_EQ(screen.selected(), 0);
    EXPECT_EQ(screen.items()[0].text(), "Play: 2 people, 1 computer");
    for (const char* item : {"Host a match", "Join a match", "Replays", "How to play", "Quit"}) {
        EXPECT_GE(itemStarting(screen, item), 0) << item;
    }
    EXPECT_EQ(itemStarting(screen, "Replays"), itemStarting(screen, "Join a match") + 1);
    EXPECT_EQ(itemStarting(screen, "Keep this replay"), -1) << "no match to keep";
    door.menus().top().choose();
    // takeChoice hands out the pending choice and clears it, so a second call finds nothing.
    const std::optional<MenuChoice> chosen = door.takeChoice();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->kind, MenuChoice::Kind::play);
    EXPECT_EQ(chosen->setup, kept);
    EXPECT_FALSE(door.takeChoice().has_value()) << "handed out once";
}

TEST(FrontDoorTest, ThePauseMenuPutsResumeFirstAndGoingBackResumes)
{
    Controls controls;
    FrontDoor door(controls);
    // With false as the second argument the pause menu offers no Main menu item; with true it
    // does.
    door.openPause(MatchSetup(), false);
    const Menu& screen = door.menus().top();
    EXPECT_EQ(screen.items()[screen.selected()].text(), "Resume");
    EXPECT_EQ(itemStarting(screen, "Main menu"), -1) << "no main menu to go back to";
    door.menus().back();
    // Going back from the pause menu leaves a choice to be taken.
    ASSERT_TRUE(door.takeChoice().has_value());
    door.openPause(MatchSetup(), true);
    chooseItem(door.menus().top(), "Main menu");
    const std::optional<MenuChoice> chosen = door.takeChoice();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->kind, MenuChoice::Kind::leave);
}

// Fewer people leave their seats to computer combatants, until the player
// sets the computer combatants themselves.
TEST(FrontDoorTest, ChangingThePeopleKeepsFourCombatantsUntilTheComputersAreChosen)
{
    struct Case {
        int humans, ais;
        // Each change is an item prefix and a signed number of single steps taken on it.
        std::vector<std::pair<const char*, int>> changes;
        int wantHumans, wantAis;
    };
    // Until the computers are changed, the computers fill the seats up to four: 4 + 0 with three
    // people fewer gives 1 + 3, and 2 + 1 with one person fewer also gives 1 + 3. Once they are
    // changed they stay: 2 + 2, one computer and one person fewer, gives 1 + 1. In the last case 1
    // + 1 goes to 1 + 2, then two more people end at 3 + 1, within four.
    const Case cases[] = {
        {4, 0, {{"People", -3}}, 1, 3},
        {1, 3, {{"People", +1}}, 2, 2},
        {1, 3, {{"People", -1}}, 0, 4},
        {2, 2, {{"Computer", -1}, {"People", -1}}, 1, 1},
        {2, 1, {{"People", -1}}, 1, 3},
        {1, 1, {{"Computer", +1}, {"People", +2}}, 3, 1},
    };
    for (const Case& c : cases) {
        Controls controls;
        FrontDoor door(controls);
        MatchSetup kept;
        kept.humans = c.humans;
        kept.ais = c.ais;
        door.openMain(kept);
        Menu& screen = door.menus().top();
        for (const auto& [row, steps] : c.changes) {
            screen.select(itemStarting(screen, row));
            // changeValue takes one unit per call, so a change of -3 is three calls of -1.
            for (int k = 0; k < std::abs(steps); k++) screen.changeValue(steps > 0 ? 1 : -1);
        }
        EXPECT_EQ(door.chosenMatch().humans, c.wantHumans) << c.humans << " + " << c.ais;
        EXPECT_EQ(door.chosenMatch().ais, c.wantAis) << c.humans << " + " << c.ais;
        // The resulting match has no problem to report.
        EXPECT_TRUE(door.chosenMatch().problem().empty());
    }
}

TEST(FrontDoorTest, JoiningTakesATypedOrRecentAddressAndRefusesABadOne)
{
    Controls controls;
    FrontDoor door(controls);
    door.setRecentAddresses({"10.0.0.7:7400", "game.example"});
    door.openMain(MatchSetup());
    chooseItem(door.menus().top(), "Join a match");
    Menu& join = door.menus().top();
    ASSERT_EQ(join.title(), "Join a match");
    // The join screen opens with its address field selected, so typing goes straight into it.
    ASSERT_TRUE(join.takesText()) << "the address is typed at once";
    EXPECT_EQ(itemStarting(join, "10.0.0.7:7400"), itemStarting(join, "Joined lately") + 1)
        << "the recent addresses come right after the field";
    // The test expects this address to be refused: no choice is handed out, and the screen's note
    // says why.
    join.typeText("127.0.0.1:99999");
    join.choose();
    EXPECT_FALSE(door.takeChoice().has_value());
    EXPECT_NE(join.note(), "") << "why the address is refused";
    for (int k = 0; k < 5; k++) join.eraseText();
    join.typeText("4567");
    join.choose();
    std::optional<MenuChoice> chosen = door.takeChoice();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->kind, MenuChoice::Kind::join);
    EXPECT_EQ(chosen->address.host, "127.0.0.1");
    EXPECT_EQ(chosen->address.port, 4567);
    // The choice carries both the parsed host and port and the text as typed.
    EXPECT_EQ(chosen->typed, "127.0.0.1:4567");
    // Choosing a recent address hands it out at once; with no port given it takes
    // NetAddress::defaultPort.
    chooseItem(join, "game.example");
    chosen = door.takeChoice();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->address.host, "game.example");
    EXPECT_EQ(chosen->address.port, NetAddress::defaultPort);
}

TEST(FrontDoorTest, APadTypesAnAddressOnTheWheelOfCharacters)
{
    Controls controls;
    FrontDoor door(controls);
    door.openMain(MatchSetup());
    chooseItem(door.menus().top(), "Join a match");
    chooseItem(door.menus().top(), "Type with a pad");
    Menu& keyboard = door.menus().top();
    // The character wheel opens selected, on 0.
    ASSERT_EQ(keyboard.items()[keyboard.selected()].text(), "Character: 0");
    keyboard.changeValue(1);
    keyboard.choose();
    // One step up put 1 on the address; two down from 1 pass 0 and wrap to the wheel's last
    // character, chosen twice.
    keyboard.changeValue(-2);
    keyboard.choose();
    keyboard.choose();
    EXPECT_EQ(keyboard.items()[0].text(), "Address: 1--") << "the wheel goes round its ends";
    chooseItem(keyboard, "Erase");
    chooseItem(keyboard, "Back");
    // Back takes the typed text to the join screen, whose first item shows it.
    EXPECT_EQ(door.menus().top().items()[0].text(), "Address: 1-");
}

namespace {

// The window's side of the settings screens: what they changed, kept.
struct KeptSettings : SettingsKeeper {
    Settings kept;
    int changes = 0;
    std::vector<std::pair<int, KeyAction>> rebound;
    std::vector<int> restored;
    // Every rebinding, by key or by button, returns this same answer, so the screens' notes can be
    // checked against it.
    Rebinding answer{true, "U is now person 2's up"};

    const Settings& settings() const override { return kept; }
    void changeSettings(const Settings& settings) override
    {
        // The whole settings are replaced, and each call is counted, so a test can tell how many
        // changes were applied.
        kept = settings;
        changes++;
    }
    Rebinding rebind(int slotIndex, KeyAction action, const SDL_Keysym&) override
    {
        rebound.emplace_back(slotIndex, action);
        return answer;
    }
    Rebinding rebindButton(int slotIndex, KeyAction action, SDL_GameControllerButton) override
    {
        rebound.emplace_back(slotIndex, action);
        return answer;
    }
    void restoreStandardKeys(int slotIndex) override { restored.push_back(slotIndex); }
};

SDL_Keysym keysym(SDL_Keycode sym)
{
    // Braces zero every field; only the key and the scancode derived from it are filled.
    SDL_Keysym key{};
    key.sym = sym;
    key.scancode = SDL_GetScancodeFromKey(sym);
    return key;
}

// A front door on the settings screen, as the main menu leads to it.
struct SettingsDoor {
    Controls controls;
    KeptSettings keeper;
    // Members are built in declaration order, so controls and keeper exist before door takes
    // controls.
    FrontDoor door{controls};

    explicit SettingsDoor(const std::string& screen)
    {
        // The keeper must be set before the main menu is built: without one it has no Settings
        // item.
        door.keepSettingsWith(keeper);
        door.openMain(MatchSetup());
        chooseItem(door.menus().top(), "Settings");
        // An empty name stops on the Settings screen itself.
        if (!screen.empty()) chooseItem(door.menus().top(), screen);
    }
    Menu& top() { return door.menus().top(); }
};

}  // namespace

TEST(FrontDoorTest, SettingsAreOfferedOnlyWhereTheyCanBeKept)
{
    Controls controls;
    FrontDoor door(controls);
    door.openMain(MatchSetup());
    // No keeper has been set, so the main menu leaves Settings out.
    EXPECT_EQ(itemStarting(door.menus().top(), "Settings"), -1);
    KeptSettings keeper;
    door.keepSettingsWith(keeper);
    door.openPause(MatchSetup(), true);
    EXPECT_GE(itemStarting(door.menus().top(), "Settings"), 0) << "the pause menu has them too";
}

TEST(FrontDoorTest, SoundAndDisplayChangesApplyAtOnceWithinTheirBounds)
{
    SettingsDoor sound("Sound");
    Menu& screen = sound.top();
    screen.select(itemStarting(screen, "Effects"));
    // One step down takes the effects volume from full to full minus one volumeStep, which the
    // item shows as 90 %.
    screen.changeValue(-1);
    EXPECT_EQ(sound.keeper.kept.effectsVolume, Settings::fullVolume - Settings::volumeStep);
    EXPECT_EQ(screen.items()[screen.selected()].text(), "Effects: 90 %");
    screen.changeValue(1);
    screen.changeValue(1);
    // Two steps up from there go no higher than fullVolume.
    EXPECT_EQ(sound.keeper.kept.effectsVolume, Settings::fullVolume) << "no louder than full";
    screen.select(itemStarting(screen, "Music"));
    // Twelve steps down go no lower than 0.
    for (int k = 0; k < 12; k++) screen.changeValue(-1);
    EXPECT_EQ(sound.keeper.kept.musicVolume, 0) << "no quieter than silence";
    // Choosing the sound item mutes, and its words change to "Sound: muted".
    chooseItem(screen, "Sound: on");
    EXPECT_TRUE(sound.keeper.kept.muted);
    EXPECT_GE(itemStarting(screen, "Sound: muted"), 0);

    SettingsDoor display("Display");
    chooseItem(display.top(), "Full screen: off");
    // Three changes are counted in all: choosing turned full screen on, this step turns it back
    // off, and a step down turns number marks on, so a step flips an on/off item whichever way it
    // goes.
    display.top().changeValue(1);
    display.top().select(itemStarting(display.top(), "Combatants marked by number: off"));
    display.top().changeValue(-1);
    EXPECT_FALSE(display.keeper.kept.fullScreen) << "chosen on, then changed back off";
    EXPECT_TRUE(display.keeper.kept.numberMarks);
    EXPECT_EQ(display.keeper.changes, 3);
}

TEST(FrontDoorTest, NamesTypedAreKeptFittedWhenChosenOrLeft)
{
    SettingsDoor names("Names");
    Menu& screen = names.top();
    screen.select(itemStarting(screen, "Person 2"));
    // Eight erases are enough to clear "Player 2" before typing.
    for (int k = 0; k < 8; k++) screen.eraseText();
    screen.typeText("  Ana  ");
    // Choosing keeps the trimmed name and moves the selection to the next person's field.
    screen.choose();
    EXPECT_EQ(names.keeper.kept.names[1], "Ana") << "spaces at the ends dropped";
    EXPECT_EQ(screen.items()[screen.selected()].text(), "Person 3: Player 3") << "Return goes on to the next";
    for (int k = 0; k < 8; k++) screen.eraseText();
    screen.typeText("Bartholomew the Great");
    // Going back also keeps the text being typed, fitted by Settings::fittedName.
    names.door.menus().back();
    EXPECT_EQ(names.keeper.kept.names[2], Settings::fittedName("Bartholomew the Great", 3)) << "kept on going back";

    // A pad types on the wheel, for the person its item names.
    SettingsDoor padNames("Names");
    Menu& list = padNames.top();
    list.select(itemStarting(list, "Type with a pad"));
    // The item's value picks the person; the names[3] check below shows that one step down leaves
    // it naming person 4.
    list.changeValue(-1);
    list.choose();
    Menu& keyboard = padNames.top();
    chooseItem(keyboard, "Erase");
    // One erase left "Player "; item 1 of the wheel screen is chosen, adding "A".
    keyboard.select(1);
    keyboard.choose();
    chooseItem(keyboard, "Done");
    EXPECT_EQ(padNames.keeper.kept.names[3], "Player A");
}

TEST(FrontDoorTest, AnActionWaitsForItsKeyAndSaysHowTheBindingWent)
{
    SettingsDoor controls("Controls");
    chooseItem(controls.top(), "Person 2");
    Menu& person = controls.top();
    // Person 2 is slot 1; the item shows that slot's first key name and its pad button.
    ASSERT_EQ(person.items()[0].text(), "Walk up: " + controls.controls.bindings().slot(1)[0].name() + ", pad Cross up");
    chooseItem(person, "Walk up");
    EXPECT_TRUE(controls.door.isAwaitingKey());
    EXPECT_EQ(controls.top().title(), "Press a key");
    controls.door.pressKey(keysym(SDLK_u));
    EXPECT_FALSE(controls.door.isAwaitingKey());
    // The key went to the keeper as person 2's up, and the waiting screen closed.
    EXPECT_EQ(controls.keeper.rebound, (std::vector<std::pair<int, KeyAction>>{{1, KeyAction::up}}));
    EXPECT_EQ(&controls.top(), &person) << "back on the person's keys";
    EXPECT_EQ(person.note(), "U is now person 2's up");

    // Going back from the waiting screen binds nothing; the standard keys
    // come back on their own item.
    chooseItem(person, "Lay a bomb");
    // Going back from the waiting screen ends the wait, so the later V binds nothing and rebound
    // keeps its one entry.
    controls.door.menus().back();
    EXPECT_FALSE(controls.door.isAwaitingKey());
    controls.door.pressKey(keysym(SDLK_v));
    EXPECT_EQ(controls.keeper.rebound.size(), 1u);
    chooseItem(person, "Walk right");
    controls.door.pressButton(SDL_CONTROLLER_BUTTON_Y);
    // A pad button is recorded in the same list as a key, for slot 1's right.
    EXPECT_EQ(controls.keeper.rebound.back(), std::make_pair(1, KeyAction::right)) << "a pad's button binds alike";
    chooseItem(person, "Back to the standard keys");
    EXPECT_EQ(controls.keeper.restored, std::vector<int>{1});
}

TEST(FrontDoorTest, TheStandingsOfAMatchOfferItAgainOrTheMenu)
{
    Controls controls;
    FrontDoor door(controls);
    MatchSetup ended;
    ended.humans = 2;
    ended.ais = 2;
    ended.length = MatchLength::firstTo(3);
    // The setup of the match just ended is what Play again hands back.
    door.openStandings("Ana wins the match", {"Ana: 3 wins", "Computer 3: 1 win"}, ended);
    Menu& screen = door.menus().top();
    EXPECT_EQ(screen.title(), "Ana wins the match");
    ASSERT_EQ(screen.lines().size(), 2u);
    // Each line is numbered by its place in the list.
    EXPECT_EQ(screen.lines()[1].text, "2. Computer 3: 1 win");
    chooseItem(screen, "Play again");
    std::optional<MenuChoice> chosen = door.takeChoice();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->kind, MenuChoice::Kind::play);
    EXPECT_EQ(chosen->setup, ended) << "the same match, to the same end";
    // The standings screen is still on top after Play again, so its Menu item can be chosen.
    chooseItem(door.menus().top(), "Menu");
    chosen = door.takeChoice();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->kind, MenuChoice::Kind::leave);

    // The pause menu shows the standings so far once a game has ended.
    door.openPause(ended, true);
    // No standings so far have been given, so the pause menu leaves the item out.
    EXPECT_EQ(itemStarting(door.menus().top(), "This match so far"), -1);
    door.setStandingsSoFar({"Ana: 1 win"});
    // The pause menu is opened again after the standings are given; the earlier one does not gain
    // the item.
    door.openPause(ended, true);
    chooseItem(door.menus().top(), "This match so far");
    EXPECT_EQ(door.menus().top().lines().at(0).text, "1. Ana: 1 win");
    chooseItem(door.menus().top(), "Back");
    EXPECT_EQ(door.menus().top().title(), "Paused");
}

// The Replays screen is reached from the main menu and the pause menu alike,
// lists the player's folder as it stands when opened, and hands the replay
// chosen out to be watched; the pause menu keeps the match without leaving
// it.
TEST(FrontDoorTest, TheReplaysAreWatchedFromEitherMenuAndThePauseMenuKeepsTheMatch)
{
    ScratchFolder folder;
    // A catalogue over the same folder gives the path the door's Replays screen is expected to
    // list.
    const ReplayCatalogue catalogue(folder.file(""));
    Controls controls;
    FrontDoor door(controls);
    door.setReplayFolder(folder.file(""));
    door.openMain(MatchSetup());
    chooseItem(door.menus().top(), "Replays");
    ASSERT_EQ(door.menus().top().title(), "Replays");
    // With the folder empty, Back is the only item.
    EXPECT_EQ(door.menus().top().items().size(), 1u) << "Back alone, the folder being empty";
    door.menus().back();

    // A match ended meanwhile is listed the next time the screen opens.
    const ScriptedMatch played = playScriptedMatch(1, 3, 4, 120);
    // The temporary stream is flushed and closed at the end of this statement, so the replay is
    // whole before the screen lists it.
    std::ofstream(catalogue.lastMatchPath()) << played.replay.toText();
    door.openPause(MatchSetup(), true);
    chooseItem(door.menus().top(), "Replays");
    chooseItem(door.menus().top(), "Last match");
    const std::optional<MenuChoice> chosen = door.takeChoice();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->kind, MenuChoice::Kind::watch);
    // The watch choice carries both the file's path and the replay read from it, whose text
    // matches what was written.
    EXPECT_EQ(chosen->replayPath, catalogue.lastMatchPath());
    ASSERT_NE(chosen->replay, nullptr);
    EXPECT_EQ(chosen->replay->toText(), played.replay.toText());

    // This pause menu, opened with false, offers Keep this replay.
    door.openPause(MatchSetup(), false);
    chooseItem(door.menus().top(), "Keep this replay");
    const std::optional<MenuChoice> keep = door.takeChoice();
    ASSERT_TRUE(keep.has_value());
    EXPECT_EQ(keep->kind, MenuChoice::Kind::keep);
    // Keeping hands out a keep choice but leaves the pause menu open.
    EXPECT_EQ(door.menus().top().title(), "Paused") << "the pause menu stays";
}
