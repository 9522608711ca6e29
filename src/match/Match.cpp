// Match.cpp -- one turn in its order, the game's end scored and recorded.
#include "Match.h"

namespace {

Board boardFor(const MatchSetup& setup, std::optional<unsigned int> seed)
{
    return seed ? Board(setup.humans, setup.aiLevels(), *seed) : Board(setup.humans, setup.aiLevels());
}

// The line-up of a match whose computer seats may each play their own level:
// the first one's stands for all where a single level is asked for.
MatchSetup lineUpOf(int people, const std::vector<ComputerLevel>& computerLevels, const MatchLength& length)
{
    MatchSetup setup;
    setup.humans = people;
    setup.ais = static_cast<int>(computerLevels.size());
    setup.length = length;
    if (!computerLevels.empty()) setup.level = computerLevels.front();
    return setup;
}

}  // namespace

std::vector<SeatLeaving> seatsTakenBy(ComputerLevel level, const std::vector<int>& seats)
{
    std::vector<SeatLeaving> leaving;
    for (int seat : seats) leaving.push_back({seat, level});
    return leaving;
}

Match::Match(const MatchSetup& setup, std::optional<unsigned int> seed, Recording recording)
    : lineUp(setup),
      arena(boardFor(setup, seed)),
      points(static_cast<int>(arena.getPlayers().size())),
      tally(static_cast<int>(arena.getPlayers().size())),
      figures(static_cast<int>(arena.getPlayers().size()))
{
    if (recording == Recording::kept) recorder.emplace(arena, setup.aiLevels(), setup.length);
}

Match::Match(int people, const std::vector<ComputerLevel>& computerLevels, unsigned int seed, Recording recording,
             const MatchLength& length)
    : lineUp(lineUpOf(people, computerLevels, length)),
      arena(people, computerLevels, seed),
      points(static_cast<int>(arena.getPlayers().size())),
      tally(static_cast<int>(arena.getPlayers().size())),
      figures(static_cast<int>(arena.getPlayers().size()))
{
    if (recording == Recording::kept) recorder.emplace(arena, computerLevels, length);
}

int Match::playTurn(const std::vector<Command>& commands, const std::vector<SeatLeaving>& leaving)
{
    handOverCommands(commands, arena);
    arena.oneTurn();
    tally.countTurn(arena.getEvents(), ++turnsInGame);
    // The replay holds a turn exactly when the rules played one, with the
    // commands handed over for it.
    if (recorder) recorder->recordTurn(commands, arena);
    // Recorded before the game over of the same turn: the seat is the
    // computer's from the game laid out after it.
    handSeatsOver(leaving);
    if (isGameOver()) finishGame();
    return arena.endGame();
}

void Match::layOutNextGame()
{
    arena.generateNewGame();
    tally = GameTally(static_cast<int>(arena.getPlayers().size()));
    turnsInGame = 0;
}

bool Match::isGameOver() const { return arena.endGame() != 0; }

bool Match::isOver() const { return lineUp.length.isReached(figures); }

int Match::winner() const { return matchWinner(figures); }

const Board& Match::board() const { return arena; }

const MatchSetup& Match::setup() const { return lineUp; }

const std::vector<int>& Match::scores() const { return points.get(); }

const std::optional<MatchRecorder>& Match::recording() const { return recorder; }

const GameTally& Match::gameFigures() const { return tally; }

const MatchFigures& Match::matchFigures() const { return figures; }

void Match::handSeatsOver(const std::vector<SeatLeaving>& leaving)
{
    for (const SeatLeaving& l : leaving) {
        if (arena.handSeatToComputer(l.seat, l.level) && recorder) recorder->recordHandOver(l.seat, l.level);
    }
}

// A game in which the last ones fell together scores nothing.
void Match::finishGame()
{
    if (recorder) recorder->recordGameOver(arena.endGame());
    points.scoreGame(arena.endGame());
    tally.finish(turnsInGame);
    figures.addGame(tally.getSeats(), arena.endGame() > 0 ? arena.endGame() : 0);
}
