// Board.h -- the whole state of the arena and the keeper of its rules: the
// grid, the bombs, blasts and power-ups on it, the combatants and the clock.
#ifndef FUSEFIGHT_BOARD_H
#define FUSEFIGHT_BOARD_H

#include <memory>
#include <utility>
#include <vector>

#include "Arena.h"
#include "Bomb.h"
#include "Character.h"
#include "Event.h"
#include "ComputerLevel.h"
#include "Explosion.h"
#include "Item.h"
#include "WallSpiral.h"

class Board {
public:
    // Turns of a game before sudden death begins.
    static constexpr int gameTurns = 3000;
    // Sudden-death steps between two falling walls, plus one.
    static constexpr int destructionCooldown = 10;
    // Inner tiles, and so walls that sudden death can drop.
    static constexpr int spiralLength = WallSpiral::length;

    // Seeds rand() from the clock, creates the combatants (humans first) and
    // lays out the first game.
    Board(int nbPlayers, int nbAI);
    // The same with a given seed: the arena and every later draw of the match
    // follow from it and the keyboard combatants' commands, so a recorded
    // match plays again exactly.
    Board(int nbPlayers, int nbAI, unsigned int matchSeed);
    // The computer combatants at the levels given, one per seat after the
    // keyboard ones; the counts are held to four seats in all as above. The
    // constructors without levels make every computer combatant classic.
    Board(int nbPlayers, const std::vector<ComputerLevel>& aiLevels);
    Board(int nbPlayers, const std::vector<ComputerLevel>& aiLevels, unsigned int matchSeed);
    // Copies share the combatants; the last board holding them releases them.
    Board(const Board&) = default;
    Board& operator=(const Board&) = default;
    virtual ~Board() = default;

    // A fresh arena, every combatant revived on its start tile; a seat handed
    // to the computer since the last one is a computer combatant from now on.
    void generateNewGame();
    // The person at seat playerId has left: their combatant plays on as they
    // left it until this game ends, and a computer combatant of the level
    // given takes the seat, with its start tile, colour and score, when the
    // next game is laid out. False, changing nothing, when the seat is no
    // person's or is already handed over.
    bool handSeatToComputer(int playerId, ComputerLevel level);
    // A person steers the combatant at seat playerId in this game.
    bool isSteeredByPerson(int playerId) const;
    // Advances the world by one turn: combatants, fire, fuses, clock.
    void oneTurn();
    // 0 while two or more live, the survivor's playerId, or -1 when none lives.
    int endGame() const;

    int getTile(int x, int y) const;
    std::vector<Character*>& getPlayers();
    const std::vector<Character*>& getPlayers() const;
    const std::vector<Bomb>& getBombs() const;
    const std::vector<Explosion>& getExplosions() const;
    const std::vector<Item>& getItems() const;
    int getNumberOfPlayers() const;
    int getTimer() const;
    // The seed rand() was given when the match began.
    unsigned int getSeed() const;
    int getAutodestructionProgress() const;
    int getCooldownDestruction() const;
    // What happened in the last turn, in the order it happened; empty after
    // generateNewGame. Reading it changes nothing.
    const std::vector<Event>& getEvents() const;
    // The tile where the next sudden-death wall will fall; false once the
    // spiral is complete.
    bool nextFallingWall(int& x, int& y) const;

private:
    friend class BoardTestAccess;

    void createCombatants(int nbPlayers, const std::vector<ComputerLevel>& aiLevels);
    void seatComputers();
    void checkPlayers();
    void plantRequestedBomb(Character& player);
    void pickUpItems(Character& player);
    void checkExplosions();
    void checkBombs();
    void explode(std::vector<Bomb>::iterator bomb);
    void burnArm(int bx, int by, int dx, int dy, int firstStep, int range, int owner);
    void sweepItems();
    void autodestruction();
    void addWall(int y, int x);

    int board[widthB][heightB] = {};
    std::vector<Bomb> bombs;
    std::vector<Character*> players;
    std::vector<Explosion> explosions;
    std::vector<Item> items;
    int playersNumber = 0;
    int AINumber = 0;
    int timer = gameTurns;
    int autodestructionProgress = 0;
    int cooldownDestruction = destructionCooldown;
    unsigned int seed = 0;
    std::vector<Event> events;
    // Per seat, from index 0: steered by a person in this game, and handed
    // to a computer combatant of the level kept from the next game on.
    std::vector<bool> personSeats;
    std::vector<std::pair<int, ComputerLevel>> handedOver;

    // Owns the combatants behind `players`, and those a computer combatant
    // replaced, which a copy of the board may still show; shared by every
    // copy of the board.
    std::shared_ptr<std::vector<std::unique_ptr<Character>>> roster;
};

#endif
