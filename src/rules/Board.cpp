// Board.cpp -- arena generation, the phases of a turn, blasts and sudden death.
#include "Board.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "Intelligence.h"
#include "Player.h"
#include "PowerUp.h"
#include "SharpIntelligence.h"
#include "WallSpiral.h"

namespace {

constexpr int maxCombatants = seatCount;

// Start tile of the combatant at index i: corners, humans first.
int startX(int index) { return index % 2 == 1 ? 13 : 1; }
int startY(int index) { return index < 2 ? 13 : 1; }

// The computer combatant of a level at the seat of index, on its start tile.
std::unique_ptr<Character> computerCombatant(ComputerLevel level, int index)
{
    if (level == ComputerLevel::sharp) {
        return std::make_unique<SharpIntelligence>(startX(index), startY(index), index + 1);
    }
    return std::make_unique<Intelligence>(startX(index), startY(index), index + 1);
}

bool isRingOrPillar(int x, int y)
{
    return x == 0 || y == 0 || x == widthB - 1 || y == heightB - 1 || (x % 2 == 0 && y % 2 == 0);
}

bool bodyTouchesTile(const Character& c, int tx, int ty) { return Character::bodyTouchesTile(c.Getx(), c.Gety(), tx, ty); }

}  // namespace

Board::Board(int nbPlayers, int nbAI) : Board(nbPlayers, nbAI, static_cast<unsigned int>(time(0))) {}

Board::Board(int nbPlayers, int nbAI, unsigned int matchSeed)
    : Board(nbPlayers, std::vector<ComputerLevel>(static_cast<std::size_t>(std::max(nbAI, 0)), ComputerLevel::classic),
            matchSeed)
{
}

Board::Board(int nbPlayers, const std::vector<ComputerLevel>& aiLevels)
    : Board(nbPlayers, aiLevels, static_cast<unsigned int>(time(0)))
{
}

Board::Board(int nbPlayers, const std::vector<ComputerLevel>& aiLevels, unsigned int matchSeed)
    : seed(matchSeed), roster(std::make_shared<std::vector<std::unique_ptr<Character>>>())
{
    srand(seed);
    createCombatants(nbPlayers, aiLevels);
    generateNewGame();
}

// Humans keep their places; the computer combatants fill what is left, in the
// order their levels are given.
void Board::createCombatants(int nbPlayers, const std::vector<ComputerLevel>& aiLevels)
{
    int nbAI = static_cast<int>(aiLevels.size());
    if (nbPlayers > maxCombatants) nbPlayers = maxCombatants;
    if (nbAI > maxCombatants) nbAI = maxCombatants;
    if (nbPlayers + nbAI > maxCombatants) nbAI = maxCombatants - nbPlayers;
    playersNumber = nbPlayers;
    AINumber = nbAI;
    for (int i = 0; i < playersNumber + AINumber; i++) {
        std::unique_ptr<Character> combatant;
        personSeats.push_back(i < playersNumber);
        if (i < playersNumber) {
            combatant = std::make_unique<Player>(startX(i), startY(i), i + 1);
        } else {
            combatant = computerCombatant(aiLevels[static_cast<std::size_t>(i - playersNumber)], i);
        }
        players.push_back(combatant.get());
        roster->push_back(std::move(combatant));
    }
}

void Board::generateNewGame()
{
    items.clear();
    bombs.clear();
    explosions.clear();
    events.clear();
    autodestructionProgress = 0;
    cooldownDestruction = destructionCooldown;
    seatComputers();

    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) {
            if (isRingOrPillar(x, y)) {
                board[x][y] = Tile::unbreakableWall;
            } else {
                // Eight breakable walls in ten.
                board[x][y] = rand() % 10 <= 7 ? Tile::breakableWall : Tile::empty;
            }
        }
    }
    // Every corner gets room to plant a first bomb and step aside, whatever
    // the number of combatants.
    for (int i = 0; i < maxCombatants; i++) {
        const int sx = startX(i), sy = startY(i);
        const int towardX = sx == 1 ? 1 : -1;
        const int towardY = sy == 1 ? 1 : -1;
        board[sx][sy] = Tile::empty;
        board[sx + towardX][sy] = Tile::empty;
        board[sx][sy + towardY] = Tile::empty;
        board[sx][sy + 2 * towardY] = Tile::empty;
    }
    for (int i = 0; i < playersNumber + AINumber; i++) {
        players[i]->init(startX(i), startY(i));
    }
    timer = gameTurns;
}

bool Board::handSeatToComputer(int playerId, ComputerLevel level)
{
    if (!isSteeredByPerson(playerId)) return false;
    for (const auto& seat : handedOver) {
        if (seat.first == playerId) return false;
    }
    handedOver.emplace_back(playerId, level);
    return true;
}

bool Board::isSteeredByPerson(int playerId) const
{
    return playerId >= 1 && playerId <= static_cast<int>(personSeats.size()) &&
           personSeats[static_cast<std::size_t>(playerId - 1)];
}

// Between two games: no turn is under way and nothing is drawn from rand(),
// so the match goes on as every machine and the replay play it. The person's
// combatant stays in the roster, where an earlier copy of the board still
// points.
void Board::seatComputers()
{
    for (const auto& [playerId, level] : handedOver) {
        const int index = playerId - 1;
        std::unique_ptr<Character> computer = computerCombatant(level, index);
        players[static_cast<std::size_t>(index)] = computer.get();
        roster->push_back(std::move(computer));
        personSeats[static_cast<std::size_t>(index)] = false;
    }
    handedOver.clear();
}

void Board::oneTurn()
{
    events.clear();
    const bool gameWasOn = endGame() == 0;
    checkPlayers();
    checkExplosions();
    checkBombs();
    if (timer > 0) {
        timer--;
        if (timer == 0) events.push_back(Event::suddenDeathBegan());
    } else {
        autodestruction();
    }
    if (gameWasOn && endGame() != 0) events.push_back(Event::gameEnded(std::max(endGame(), 0)));
}

int Board::endGame() const
{
    int survivor = -1;
    for (const Character* c : players) {
        if (c->isDead()) continue;
        if (survivor != -1) return 0;
        survivor = c->GetplayerId();
    }
    return survivor;
}

// Combatant phase: in list order, each living combatant plants, moves, then
// collects; later combatants see what earlier ones did this turn.
void Board::checkPlayers()
{
    for (Character* c : players) {
        if (c->isDead()) continue;
        if (c->isPlantingBomb()) plantRequestedBomb(*c);
        c->moveOn(board, items, explosions, players, bombs);
        pickUpItems(*c);
    }
}

void Board::plantRequestedBomb(Character& player)
{
    // Stepping off a bomb can carry a combatant past x 13.5 or below y 0.8;
    // its bomb still belongs on an inner tile, never on the outer ring.
    const int xBomb = player.plantingTileX();
    const int yBomb = player.plantingTileY();
    bool canPutBomb = true;
    for (const Bomb& b : bombs) {
        if (b.Getx() == xBomb && b.Gety() == yBomb) canPutBomb = false;
    }
    if (player.GetbombPlaced() < player.GetbombCapacity() && canPutBomb) {
        bombs.emplace_back(xBomb, yBomb, player.Getrange() + 1, player.GetplayerId());
        player.SetbombPlaced(player.GetbombPlaced() + 1);
        board[xBomb][yBomb] = Tile::bomb;
        events.push_back(Event::bombLaid(xBomb, yBomb, player.GetplayerId()));
    }
}

void Board::pickUpItems(Character& player)
{
    for (auto it = items.begin(); it != items.end();) {
        if (bodyTouchesTile(player, it->Getx(), it->Gety())) {
            if (const PowerUp* kind = PowerUp::find(it->Gettype())) kind->applyTo(player);
            events.push_back(Event::powerUpTaken(it->Getx(), it->Gety(), player.GetplayerId(), it->Gettype()));
            it = items.erase(it);
        } else {
            ++it;
        }
    }
}

// Explosion phase. The length is read afresh at every step, so the fire of a
// chain reaction acts within the same phase that set it off.
void Board::checkExplosions()
{
    std::size_t i = 0;
    while (i < explosions.size()) {
        const int ex = explosions[i].Getx();
        const int ey = explosions[i].Gety();
        const int fireOwner = explosions[i].GetplayerId();
        for (auto b = bombs.begin(); b != bombs.end();) {
            if (b->Getx() == ex && b->Gety() == ey) {
                events.push_back(Event::bombExploded(ex, ey, b->GetplayerId(), Event::Cause::fire, fireOwner));
                explode(b);
                b = bombs.erase(b);
            } else {
                ++b;
            }
        }
        for (Character* c : players) {
            if (!c->isDead() && bodyTouchesTile(*c, ex, ey)) {
                c->kill();
                events.push_back(Event::combatantKilled(ex, ey, c->GetplayerId(), Event::Cause::fire, fireOwner));
            }
        }
        if (explosions[i].disappear()) {
            // The loot draw comes before the kind drawn inside Item(x, y).
            if (explosions[i].Hasloot() && rand() % 4 > 1) {
                items.emplace_back(ex, ey);
                events.push_back(Event::powerUpAppeared(ex, ey, items.back().Gettype()));
            }
            explosions.erase(explosions.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            i++;
        }
    }
}

void Board::checkBombs()
{
    for (auto b = bombs.begin(); b != bombs.end();) {
        if (b->checkExplosion()) {
            events.push_back(Event::bombExploded(b->Getx(), b->Gety(), b->GetplayerId(), Event::Cause::fuse));
            explode(b);
            b = bombs.erase(b);
        } else {
            ++b;
        }
    }
}

// A blast: the owner gets its bomb back and a cross of fire spreads from the
// bomb's tile. The bomb stays in the list; the caller removes it.
void Board::explode(std::vector<Bomb>::iterator bomb)
{
    const int ownerId = bomb->GetplayerId();
    Character* owner = players[ownerId - 1];
    owner->SetbombPlaced(owner->GetbombPlaced() - 1);
    const int bx = bomb->Getx(), by = bomb->Gety(), range = bomb->Getrange();
    board[bx][by] = Tile::empty;
    // The bomb's own tile burns once, as the first step of the right arm.
    burnArm(bx, by, 1, 0, 0, range, ownerId);
    burnArm(bx, by, -1, 0, 1, range, ownerId);
    burnArm(bx, by, 0, 1, 1, range, ownerId);
    burnArm(bx, by, 0, -1, 1, range, ownerId);
    sweepItems();
}

// One arm burns through floor and other bombs, burns the first breakable wall
// it meets and stops after it, and stops in front of an unbreakable wall.
void Board::burnArm(int bx, int by, int dx, int dy, int firstStep, int range, int owner)
{
    bool loot = false;
    for (int k = firstStep; k < range; k++) {
        const int tx = bx + k * dx, ty = by + k * dy;
        if (board[tx][ty] == Tile::unbreakableWall || loot) return;
        if (board[tx][ty] == Tile::breakableWall) {
            loot = true;
            events.push_back(Event::wallBroken(tx, ty, owner));
        }
        explosions.emplace_back(tx, ty, loot, owner);
        board[tx][ty] = Tile::empty;
    }
}

// Every item under any fire still burning is destroyed.
void Board::sweepItems()
{
    bool burning[widthB][heightB] = {};
    for (const Explosion& e : explosions) burning[e.Getx()][e.Gety()] = true;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const Item& it) { return burning[it.Getx()][it.Gety()]; }),
                items.end());
}

void Board::autodestruction()
{
    if (cooldownDestruction > 0) {
        cooldownDestruction--;
        return;
    }
    cooldownDestruction = destructionCooldown;
    if (autodestructionProgress >= spiralLength) {
        // The spiral is complete and the arena full: nobody is left standing,
        // so the game ends with no winner instead of running forever.
        for (Character* c : players) {
            if (c->isDead()) continue;
            c->kill();
            events.push_back(Event::combatantKilled(static_cast<int>(c->Getx()), static_cast<int>(c->Gety()),
                                                    c->GetplayerId(), Event::Cause::fallingWall));
        }
        return;
    }
    autodestructionProgress++;
    int wallX = 0, wallY = 0;
    WallSpiral::tile(autodestructionProgress, wallX, wallY);
    addWall(wallY, wallX);
}

// A falling wall crushes whoever has the lower-left corner of the body in the
// tile and buries the bombs there; their owners do not get them back.
void Board::addWall(int y, int x)
{
    board[x][y] = Tile::unbreakableWall;
    events.push_back(Event::wallFell(x, y));
    for (Character* c : players) {
        if (!c->isDead() && static_cast<int>(c->Getx()) == x && static_cast<int>(c->Gety()) == y) {
            c->kill();
            events.push_back(Event::combatantKilled(x, y, c->GetplayerId(), Event::Cause::fallingWall));
        }
    }
    bombs.erase(std::remove_if(bombs.begin(), bombs.end(),
                               [&](const Bomb& b) { return b.Getx() == x && b.Gety() == y; }),
                bombs.end());
}

int Board::getTile(int x, int y) const { return board[x][y]; }
std::vector<Character*>& Board::getPlayers() { return players; }
const std::vector<Character*>& Board::getPlayers() const { return players; }
const std::vector<Bomb>& Board::getBombs() const { return bombs; }
const std::vector<Explosion>& Board::getExplosions() const { return explosions; }
const std::vector<Item>& Board::getItems() const { return items; }
int Board::getNumberOfPlayers() const { return playersNumber; }
unsigned int Board::getSeed() const { return seed; }

int Board::getTimer() const { return timer; }
int Board::getAutodestructionProgress() const { return autodestructionProgress; }
int Board::getCooldownDestruction() const { return cooldownDestruction; }
const std::vector<Event>& Board::getEvents() const { return events; }

bool Board::nextFallingWall(int& x, int& y) const
{
    if (autodestructionProgress >= spiralLength) return false;
    WallSpiral::tile(autodestructionProgress + 1, x, y);
    return true;
}
