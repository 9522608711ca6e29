// ReplaysScreenTest.cpp -- the Replays screen: the player's replays listed
// in the catalogue's order with their words, the one chosen handed out whole
// to be watched, a file that cannot be played saying why instead, an empty
// folder saying so; and in a real window, a long list drawn within the panel
// and scrolled by the wheel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GUITestAccess.h"
#include "GuiFixture.h"
#include "ReplaysScreen.h"
#include "ScratchFolder.h"
#include "ScriptedMatch.h"

namespace {

void writeFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The replay's text with the command words of its tenth line, a run, made
// into no command at all: its first and last lines still read well.
std::string damagedInTheMiddle(const Replay& replay)
{
    std::istringstream lines(replay.toText());
    std::string text, line;
    for (int k = 1; std::getline(lines, line); k++) {
        if (k == 10) line = line.substr(0, line.find(' ')) + " qq";
        text += line + "\n";
    }
    return text;
}

struct Watched {
    std::string path;
    Replay replay;
};

}  // namespace

TEST(ReplaysScreenTest, ListsTheCatalogueInItsOrderAndHandsOutTheReplayChosen)
{
    ScratchFolder folder;
    const ReplayCatalogue catalogue(folder.file(""));
    const ScriptedMatch last = playScriptedMatch(1, 3, 4, 300);
    const ScriptedMatch kept = playScriptedMatch(2, 2, 5, 200);
    const std::string keptFolder = catalogue.keptFolderPath() + "/";
    writeFile(catalogue.lastMatchPath(), last.replay.toText());
    writeFile(keptFolder + "2026-01-15_10-21-00_cut.replay", "fusefight-replay 3\nseed 4\nhumans 1\n");
    writeFile(keptFolder + "2026-01-15_10-20-30_0-0-0-0.replay", kept.replay.toText());
    writeFile(keptFolder + "2026-01-15_10-19-00_0-0-0-0.replay", damagedInTheMiddle(kept.replay));

    const std::vector<ReplayEntry> entries = catalogue.list();
    ASSERT_EQ(entries.size(), 4u);
    std::vector<Watched> watched;
    int backs = 0;
    std::unique_ptr<Menu> screen = replaysScreen(
        entries, [&](const std::string& path, Replay replay) { watched.push_back({path, std::move(replay)}); },
        [&backs] { backs++; });
    ASSERT_EQ(screen->items().size(), entries.size() + 1);
    for (std::size_t k = 0; k < entries.size(); k++) EXPECT_EQ(screen->items()[k].text(), replayEntryText(entries[k]));
    EXPECT_EQ(screen->selected(), 0) << "the last match first, selected";

    const struct {
        const char* what;
        int item;
        const Replay* handedOut;
        // What the note starts with when nothing is handed out.
        std::string note;
    } cases[] = {
        {"the last match", 0, &last.replay, ""},
        {"a file cut short, listed so", 1, nullptr, "2026-01-15_10-21-00_cut.replay:"},
        {"a kept replay", 2, &kept.replay, ""},
        {"a file damaged between its ends, listed as usual", 3, nullptr, "2026-01-15_10-19-00_0-0-0-0.replay:10:"},
    };
    for (const auto& c : cases) {
        watched.clear();
        screen->setNote("");
        screen->select(c.item);
        screen->choose();
        if (c.handedOut == nullptr) {
            EXPECT_TRUE(watched.empty()) << c.what;
            EXPECT_EQ(screen->note().rfind(c.note, 0), 0u) << c.what << ": " << screen->note();
            EXPECT_EQ(screen->note().find(folder.file("")), std::string::npos) << "the folder named: " << screen->note();
            continue;
        }
        ASSERT_EQ(watched.size(), 1u) << c.what;
        EXPECT_EQ(watched[0].path, entries[static_cast<std::size_t>(c.item)].path) << c.what;
        EXPECT_EQ(watched[0].replay.toText(), c.handedOut->toText()) << c.what;
        EXPECT_EQ(screen->note(), "") << c.what;
    }
    screen->select(static_cast<int>(entries.size()));
    screen->choose();
    EXPECT_EQ(backs, 1) << "the last item goes back";
}

TEST(ReplaysScreenTest, AnEmptyCatalogueSaysSo)
{
    for (const char* folder : {"", "/nonexistent-folder/"}) {
        std::unique_ptr<Menu> screen = replaysScreen(ReplayCatalogue(folder).list(), nullptr, [] {});
        ASSERT_EQ(screen->lines().size(), 1u) << folder;
        EXPECT_EQ(screen->lines()[0].text.rfind("No replays yet: ", 0), 0u) << screen->lines()[0].text;
        ASSERT_EQ(screen->items().size(), 1u) << folder;
        EXPECT_EQ(screen->items()[0].text(), "Back");
    }
}

using ReplaysWindowTest = GuiTest;

// Reached from the main menu by keys: every replay's line stands within the
// panel however long, the wheel scrolls the list, and Return hands the
// selected one out to be watched.
TEST_F(ReplaysWindowTest, ALongListIsDrawnWithinThePanelScrolledByTheWheelAndChosenByKeys)
{
    const std::string user = runDir + "/user/";
    const ReplayCatalogue catalogue(user);
    const ScriptedMatch match = playScriptedMatch(1, 3, 4, 120);
    const int keptCount = Menu::mostItemsShown + 5;
    for (int k = 0; k < keptCount; k++) {
        writeFile(catalogue.keptFolderPath() + "/2026-01-15_10-" + std::to_string(10 + k) + "-00_0-0-0-0.replay",
                  match.replay.toText());
    }
    GUI gui;
    gui.keepReplaysIn(ConfigFolder(user));
    gui.openMainMenu(MatchSetup());
    // Play, the people, the computers, their level, the match's length,
    // Host, Join, Replays.
    for (int k = 0; k < 7; k++) tapKey(SDLK_DOWN);
    tapKey(SDLK_RETURN);
    gui.menuInput();
    const Menu& screen = GUITestAccess::menus(gui).top();
    ASSERT_EQ(screen.title(), "Replays");
    ASSERT_EQ(static_cast<int>(screen.items().size()), keptCount + 1);

    const Board board(1, {ComputerLevel::classic, ComputerLevel::classic, ComputerLevel::classic}, 1);
    gui.displayMenu(board);
    const Frame frame = lastFrame(gui);
    // The panel's dark grey spans it; nothing white is drawn beside it.
    int left = 600, right = 0;
    for (int x = 0; x < 600; x++) {
        const SDL_Color c = frame.at(x, 362);
        if (c.r == 28 && c.g == 28 && c.b == 32) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_LT(left, right) << "no panel";
    int inkInside = 0, inkOutside = 0;
    for (int y = 0; y < 725; y++) {
        for (int x = 0; x < 600; x++) {
            if (frame.nameAt(x, y) != "text") continue;
            (x >= left && x <= right ? inkInside : inkOutside)++;
        }
    }
    EXPECT_GT(inkInside, 1000) << "the replays' lines";
    EXPECT_EQ(inkOutside, 0) << "a line runs past the panel";

    EXPECT_EQ(screen.firstShown(), 0);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -3;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1) << SDL_GetError();
    gui.menuInput();
    EXPECT_GT(screen.firstShown(), 0) << "the wheel did not scroll the list";
    const int selected = GUITestAccess::menus(gui).top().selected();
    ASSERT_GE(selected, 0);
    tapKey(SDLK_RETURN);
    gui.menuInput();
    const std::optional<MenuChoice> chosen = gui.takeMenuChoice();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->kind, MenuChoice::Kind::watch);
    EXPECT_EQ(chosen->replayPath, catalogue.list()[static_cast<std::size_t>(selected)].path);
    ASSERT_NE(chosen->replay, nullptr);
    EXPECT_EQ(chosen->replay->toText(), match.replay.toText());
    EXPECT_FALSE(gui.isPaused());
}
