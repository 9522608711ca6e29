// PaceReadoutTest.cpp -- F3 turns the pace readout on and off through real key
// events; it shows in the panel's corner and leaves the match alone.
#include "GuiFixture.h"

namespace {

// Text pixels in the panel's top-left corner, where the readout goes and
// nothing else is drawn.
int textInCorner(const Frame& frame)
{
    int text = 0;
    for (int y = 0; y < 24; y++) {
        for (int x = 0; x < 40; x++) text += frame.nameAt(x, y) == "text" ? 1 : 0;
    }
    return text;
}

}  // namespace

using PaceReadoutTest = GuiTest;

TEST_F(PaceReadoutTest, F3ShowsAndHidesTheReadoutWithoutTouchingTheMatch)
{
    GUI gui;
    Board board(1, 3);
    gui.setPaceReadout(50.0, 50.0, 0.0, 4.2);
    EXPECT_EQ(textInCorner(draw(gui, board)), 0);

    tapKey(SDLK_F3);
    const std::vector<Command> commands = gui.playersInput(board.getNumberOfPlayers());
    ASSERT_TRUE(gui.isPaceReadoutShown());
    // The key is the readout's alone: no bomb, no step, no pause.
    EXPECT_EQ(commands.at(0), Command{});
    EXPECT_FALSE(gui.isPaused());
    const Frame shown = draw(gui, board);
    EXPECT_GT(textInCorner(shown), 20);

    // New figures are drawn anew, and F3 again hides them.
    gui.setPaceReadout(50.0, 12.5, 0.75, 80.0);
    EXPECT_GT(textInCorner(draw(gui, board)), 20);
    tapKey(SDLK_F3);
    gui.playersInput(board.getNumberOfPlayers());
    EXPECT_FALSE(gui.isPaceReadoutShown());
    EXPECT_EQ(textInCorner(draw(gui, board)), 0);
}
