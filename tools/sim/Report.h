// Report.h -- the simulator's output, as text for people or JSON lines for
// scripts. Timing is kept on a line of its own: it is the one figure that
// differs between two runs of the same command.
#ifndef FUSEFIGHT_REPORT_H
#define FUSEFIGHT_REPORT_H

#include <string>
#include <vector>

#include "MatchPlayer.h"
#include "ReplayPlayer.h"
#include "RunSummary.h"

// printf into a string of whatever length it takes.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// Game numbers count from 1 in the output; the seed is the one to replay.
// "a,b,c": seat names as the command line takes them.
std::string joinNames(const std::vector<std::string>& names);

std::string gameHeaderText(int seats);
std::string gameText(int gameNumber, const GameResult& game);
std::string gameJson(int gameNumber, const GameResult& game);

// seats: the seat names, joined by commas.
std::string summaryText(const RunSummary& summary, unsigned int firstSeed, const std::string& seats);
std::string summaryJson(const RunSummary& summary, unsigned int firstSeed, const std::string& seats);
// The end of a match played to firstTo wins: who won it (a playerId, 0 for
// nobody yet) and that seat's name.
std::string matchWinnerText(int firstTo, int winner, const std::string& winnerName, const RunSummary& summary);
std::string matchWinnerJson(int firstTo, int winner, const RunSummary& summary);

// A played-back replay: what was recorded, each game as it came out (the last
// one unfinished when the recording stops in its middle), and the scores.
std::string replayHeaderText(const std::string& name, const Replay& replay);
std::string replayGameText(int gameNumber, const ReplayedGame& game);
std::string replayUnfinishedGameText(int gameNumber, long long turns);
std::string replaySummaryText(const ReplayPlayer& player);
std::string replayGameJson(int gameNumber, const ReplayedGame& game);
std::string replaySummaryJson(const ReplayPlayer& player);

std::string timingText(double turnsPerSecond);
std::string timingJson(double turnsPerSecond);

#endif
