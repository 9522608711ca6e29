// CommandTest.cpp -- a person's per-turn command reaches exactly the combatant
// it belongs to, as the same wanted direction the keyboard always gave.
#include <gtest/gtest.h>

#include "Board.h"
#include "Command.h"

namespace {

// Wanted directions are stored scaled: a held key gives 0.1 x 0.1.
constexpr double held = 0.1 * 0.1;

}  // namespace

TEST(CommandTest, AppliesTheKeyboardsDirectionsAndBombRequest)
{
    // One keyboard combatant and three computer ones; the keyboard one comes first in the list.
    Board board(1, 3);
    Character& human = *board.getPlayers()[0];
    const struct {
        Command command;
        double x, y;
    } cases[] = {
        {{0, 0, false}, 0, 0},      {{1, 0, false}, held, 0},  {{-1, 0, false}, -held, 0},
        {{0, 1, false}, 0, held},   {{0, -1, true}, 0, -held}, {{1, 1, false}, held, held},
        {{-1, -1, true}, -held, -held},
    };
    // Each command replaces the previous wish entirely. A zero command stops motion and clears the
    // bomb request, so the cases do not leak into each other.
    for (const auto& c : cases) {
        c.command.applyTo(human);
        EXPECT_EQ(human.GetxDirection(), c.x) << c.command.x << "," << c.command.y;
        EXPECT_EQ(human.GetyDirection(), c.y) << c.command.x << "," << c.command.y;
        EXPECT_EQ(human.isPlantingBomb(), c.command.bomb) << c.command.x << "," << c.command.y;
    }
}

TEST(CommandTest, OnlyKeyboardSteeredCombatantsReceiveCommands)
{
    Board board(2, 2);
    const std::vector<Command> commands = {{1, 0, true}, {0, -1, false}, {-1, 1, true}, {1, 1, true}};
    // Four commands for two people. The last two both ask for bombs and must not reach the
    // computer combatants at indexes 2 and 3.
    handOverCommands(commands, board);
    const auto& players = board.getPlayers();
    EXPECT_EQ(players[0]->GetxDirection(), held);
    EXPECT_TRUE(players[0]->isPlantingBomb());
    EXPECT_EQ(players[1]->GetyDirection(), -held);
    EXPECT_FALSE(players[1]->isPlantingBomb());
    // Computer combatants keep their own wishes.
    EXPECT_FALSE(players[2]->isPlantingBomb());
    EXPECT_FALSE(players[3]->isPlantingBomb());
}

TEST(CommandTest, FewerCommandsThanPeopleLeaveTheRestAlone)
{
    Board board(2, 0);
    // With one command for two people, the second person keeps its x wish of 0.
    handOverCommands({{1, 0, false}}, board);
    EXPECT_EQ(board.getPlayers()[0]->GetxDirection(), held);
    EXPECT_EQ(board.getPlayers()[1]->GetxDirection(), 0);
}

TEST(CommandTest, ValidityIsTheRangeOfEachAxis)
{
    // Each axis must lie in -1..1; a 2 or -2 on either axis is rejected.
    EXPECT_TRUE((Command{-1, 1, true}.isValid()));
    EXPECT_FALSE((Command{2, 0, false}.isValid()));
    EXPECT_FALSE((Command{0, -2, false}.isValid()));
}
