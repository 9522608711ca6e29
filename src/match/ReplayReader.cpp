// ReplayReader.cpp -- the replay's lines one by one, each refused with the
// reason a person can act on.
#include "ReplayReader.h"

#include <cstdio>
#include <limits>
#include <utility>

#include "MatchScores.h"
#include "MatchSetup.h"
#include "UserFile.h"

namespace {

// Splits on every single space, starting from one empty word, so spaces in a row or at either end
// leave empty words: "a  b" gives "a", "", "b". lineWords relies on these to spot stray spaces,
// and always gets at least one word back.
std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words(1);
    for (char c : line) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

// A whole number written the one way the writer writes it: digits only, no
// sign, no leading zero.
bool readNumber(const std::string& word, long long low, long long high, long long& value)
{
    // Ten digits at most keep the value far inside long long before the range check; "0" is
    // allowed but "07" is not, so each number has a single spelling.
    if (word.empty() || word.size() > 10 || (word[0] == '0' && word.size() > 1)) return false;
    long long parsed = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        parsed = parsed * 10 + (c - '0');
    }
    if (parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

std::string numberRange(long long low, long long high)
{
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

std::string firstBadCharacter(const std::string& line)
{
    for (std::size_t i = 0; i < line.size(); i++) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // Only printable ASCII passes, so a tab, a carriage return left mid-line or any byte of a
        // multi-byte character is reported; columns count from 1.
        if (c < 0x20 || c > 0x7e) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", c);
            return std::string("unexpected byte ") + hex + " in column " + std::to_string(i + 1);
        }
    }
    return {};
}

// The words of a line of plain text of the replay's length, one space
// between two; what is wrong with it otherwise.
std::string lineWords(const std::string& line, std::vector<std::string>& words)
{
    // The checks run in this order, so an over-long line is reported as such before any bad byte
    // in it. Once all pass, words holds at least one word and none of them is empty.
    if (line.size() > Replay::maxLineBytes) {
        return "line longer than " + std::to_string(Replay::maxLineBytes) + " characters";
    }
    const std::string badCharacter = firstBadCharacter(line);
    if (!badCharacter.empty()) return badCharacter;
    if (line.empty()) return "empty line";
    words = splitWords(line);
    for (const std::string& word : words) {
        if (word.empty()) return "stray space";
    }
    return {};
}

// The line that ends at end (a newline) in text, without the newline and the
// carriage return an editor may have put before it.
std::string lineEndingAt(const std::string& text, std::size_t end)
{
    // end == 0 is handled on its own since end - 1 would wrap around; for "a\nbc\n" and end 4,
    // before is 1, start is 2 and the line is "bc".
    const std::size_t before = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
    const std::size_t start = before == std::string::npos ? 0 : before + 1;
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string expectedFirstLine()
{
    return std::string(Replay::formatName) + " " + std::to_string(Replay::firstFormatVersion);
}

std::string digestProblem(const std::string& word)
{
    if (isBoardDigest(word)) return {};
    return "the board's digest should be 16 digits from 0-9 and a-f, not " + quotedText(word);
}

std::string joined(const std::vector<int>& numbers)
{
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

}  // namespace

ReplayReader::ReplayReader(std::string readerName) : name(std::move(readerName)) {}

ReplayReading ReplayReader::readFile(const std::string& path)
{
    ReplayReader reader(path);
    const UserFileReading file = readUserFile(path, Replay::maxBytes, "a replay");
    if (!file.problem.empty()) return reader.refuse(file.problem);
    return reader.readWhole(file.text);
}

ReplayReading ReplayReader::read(std::istream& in)
{
    // In pieces, so that a short replay costs little and a stream of unknown
    // length is cut off just past the limit.
    std::string text;
    // Reads 64 KiB at a time, and the loop stops once text is past maxBytes, so at most one piece
    // beyond the limit is ever held.
    char piece[64 * 1024];
    while (text.size() <= Replay::maxBytes && in) {
        in.read(piece, sizeof piece);
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    // bad() separates a failed read from the stream's end, which sets only eof and fail.
    if (in.bad()) return refuse("could not be read");
    if (text.size() > Replay::maxBytes) {
        return refuse("more than " + std::to_string(Replay::maxBytes) + " bytes, more than a replay can hold");
    }
    return readWhole(text);
}

ReplayReading ReplayReader::readWhole(const std::string& text)
{
    const std::string error = readText(text);
    if (!error.empty()) return refuse(error);
    // The replay is moved out, so each reader serves one successful read.
    return {std::move(replay), {}};
}

ReplayReading ReplayReader::refuse(const std::string& what) const
{
    // With lineNumber at 0, as before any line or after readLastLine, only the name leads: "name:
    // what"; otherwise "name:12: what".
    const std::string where = lineNumber > 0 ? name + ":" + std::to_string(lineNumber) : name;
    return {Replay(), where + ": " + what};
}

std::string ReplayReader::readText(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        // Lines count from 1, and lineNumber names the line in any message refuse builds.
        lineNumber++;
        const std::size_t end = text.find('\n', start);
        const std::size_t length = (end == std::string::npos ? text.size() : end) - start;
        std::string line = text.substr(start, length);
        // A file saved by an editor that ends its lines the other way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first line of something that is no replay at all says so
        // rather than how it ends.
        const bool cutShort = end == std::string::npos;
        // An unterminated line after the first is refused without being read.
        if (cutShort && lineNumber > 1) return "the last line is cut short (no end of line)";
        std::string error = readLine(line);
        if (!error.empty()) return error;
        // Even a first line that reads well is refused when it has no end, so a one-line file
        // never counts as a replay.
        if (cutShort) return "the last line is cut short (no end of line)";
        start = end + 1;
    }
    // Only empty text leaves lineNumber at 0, since any byte starts a first line.
    if (lineNumber == 0) return "empty, not a replay";
    // Every replay must end with its check line, which is what sets checked.
    if (!checked) return "the replay stops here, before its check line";
    return {};
}

std::string ReplayReader::readLine(const std::string& line)
{
    // The format name is checked before lineWords, so binary or foreign text is called no replay
    // rather than blamed for its first odd byte.
    if (lineNumber == 1 && line.rfind(std::string(Replay::formatName) + " ", 0) != 0) {
        return "not a replay: the first line should be '" + expectedFirstLine() + "'";
    }
    std::vector<std::string> words;
    std::string error = lineWords(line, words);
    if (!error.empty()) return error;
    // Any line after the check line is refused, which makes the check line the file's last.
    if (checked) return "text after the check line";
    switch (lineNumber) {
    case 1: return readFormatLine(words);
    case 2: return readSeedLine(words);
    case 3: return readHumansLine(words);
    case 4: return readComputersLine(words);
    case 5:
        // A match that ends says so here, and only it is of that version.
        if (formatVersion >= Replay::lengthFormatVersion) return readLengthLine(words);
        break;
    default: break;
    }
    // A length line anywhere else, or in an older format, is refused with a message saying where
    // it belongs.
    if (words[0] == "length") {
        return "a length line comes right after the computers line, in replay format version " +
               std::to_string(Replay::lengthFormatVersion);
    }
    // Board lines are taken before missingBoardLine runs, so the line that is due can arrive.
    if (words[0] == "board") return readBoardLine(words);
    // Nothing else follows the turn a board line is due after.
    error = missingBoardLine();
    if (!error.empty()) return error;
    if (words[0] == "game") return readGameLine(words);
    if (words[0] == "handover") return readHandOverLine(words);
    if (words[0] == "check") return readCheckLine(words);
    // words[0] is never empty here, so its first character can be tested; a leading digit marks a
    // run.
    if (words[0][0] >= '0' && words[0][0] <= '9') return readRunLine(words);
    return "expected a run of turns, a board line, a game line, a hand-over line or the check line, found " +
           quotedText(words[0]);
}

std::string ReplayReader::readFormatLine(const std::vector<std::string>& words)
{
    long long version = 0;
    // The version is read as a plain number up to int's largest, then held against the versions
    // this build reads.
    if (words.size() != 2 || !readNumber(words[1], 0, std::numeric_limits<int>::max(), version)) {
        return "not a replay: the first line should be '" + expectedFirstLine() + "'";
    }
    if (version < Replay::firstFormatVersion || version > Replay::formatVersion) {
        return "replay format version " + std::to_string(version) + ", this build reads versions " +
               std::to_string(Replay::firstFormatVersion) + " to " + std::to_string(Replay::formatVersion) + " only";
    }
    formatVersion = static_cast<int>(version);
    return {};
}

std::string ReplayReader::readSeedLine(const std::vector<std::string>& words)
{
    long long value = 0;
    // The limit is unsigned int's largest; ten digits can exceed it, so this range check is what
    // keeps the cast exact.
    const long long maxSeed = std::numeric_limits<unsigned int>::max();
    if (words[0] != "seed") return "expected the seed line, found " + quotedText(words[0]);
    if (words.size() != 2 || !readNumber(words[1], 0, maxSeed, value)) {
        return "the seed should be " + numberRange(0, maxSeed);
    }
    seed = static_cast<unsigned int>(value);
    return {};
}

std::string ReplayReader::readHumansLine(const std::vector<std::string>& words)
{
    long long value = 0;
    if (words[0] != "humans") return "expected the humans line, found " + quotedText(words[0]);
    if (words.size() != 2 || !readNumber(words[1], 0, MatchSetup::maxCombatants, value)) {
        return "the number of humans should be " + numberRange(0, MatchSetup::maxCombatants);
    }
    humans = static_cast<int>(value);
    return {};
}

std::string ReplayReader::readComputersLine(const std::vector<std::string>& words)
{
    if (words[0] != "computers") return "expected the computers line, found " + quotedText(words[0]);
    // Every word after "computers" is a level, and there may be none as long as the humans fill
    // enough seats.
    const std::vector<std::string> levels(words.begin() + 1, words.end());
    for (const std::string& level : levels) {
        ComputerLevel known;
        if (!findComputerLevel(level, known)) {
            return "unknown computer level " + quotedText(level) + " (this build knows " + computerLevelList() + ")";
        }
    }
    const int combatants = humans + static_cast<int>(levels.size());
    if (combatants < MatchSetup::minCombatants || combatants > MatchSetup::maxCombatants) {
        return "a match seats " + std::to_string(MatchSetup::minCombatants) + " to " +
               std::to_string(MatchSetup::maxCombatants) + " combatants, this one " + std::to_string(combatants);
    }
    replay = Replay(seed, humans, levels);
    return {};
}

std::string ReplayReader::readLengthLine(const std::vector<std::string>& words)
{
    if (words[0] != "length") return "expected the length line, found " + quotedText(words[0]);
    // MatchLength::fromWords judges the two words and gives its own message.
    if (words.size() != 3) return "the length line is 'length first-to N' or 'length games N'";
    MatchLength length;
    const std::string error = MatchLength::fromWords(words[1], words[2], length);
    if (!error.empty()) return error;
    replay.setLength(length);
    return {};
}

std::string ReplayReader::readRunLine(const std::vector<std::string>& words)
{
    long long length = 0;
    if (!readNumber(words[0], 1, Replay::maxTurns, length)) {
        return "a run lasts " + numberRange(1, Replay::maxTurns) + " turns, not " + quotedText(words[0]);
    }
    // The running total is held to maxTurns, so no sum of runs grows past it.
    if (replay.getTurns() + length > Replay::maxTurns) {
        return "more than " + std::to_string(Replay::maxTurns) + " turns in all";
    }
    // This is the next multiple of boardEvery strictly above the turns so far: at 2 × boardEvery
    // turns it is 3 × boardEvery. A run may end right on it, leaving the board line due, but may
    // never step over it.
    const long long nextBoardLine = (replay.getTurns() / Replay::boardEvery + 1) * Replay::boardEvery;
    if (holdsBoardLines() && replay.getTurns() + length > nextBoardLine) {
        return "the run goes past turn " + std::to_string(nextBoardLine) + ", after which a board line is due";
    }
    // One command per human and no more, so a match without people has runs of the count alone.
    if (static_cast<int>(words.size()) - 1 != humans) {
        return "expected " + std::to_string(humans) + " command(s), one per human, found " +
               std::to_string(words.size() - 1);
    }
    std::vector<Command> commands(humans);
    for (int k = 0; k < humans; k++) {
        if (!parseCommandToken(words[k + 1], commands[k])) {
            return quotedText(words[k + 1]) + " is not a command (n, ne, e, se, s, sw, w, nw or -, then * for a bomb)";
        }
    }
    // One set of commands covers every turn of the run; ReplayPlayer plays them for each turn in
    // it.
    replay.addRun(static_cast<int>(length), commands);
    return {};
}

std::string ReplayReader::readGameLine(const std::vector<std::string>& words)
{
    long long turn = 0;
    long long winner = 0;
    if (words.size() != 4 || words[2] != "winner") return "a game line reads 'game TURN winner ID|none'";
    if (!readNumber(words[1], 1, Replay::maxTurns, turn)) {
        return "the game's last turn should be " + numberRange(1, Replay::maxTurns);
    }
    const bool nobody = words[3] == "none";
    // Winners count from 1 to the number of seats, and none is stored as -1.
    if (!nobody && !readNumber(words[3], 1, replay.getCombatants(), winner)) {
        return "the winner should be none or " + numberRange(1, replay.getCombatants());
    }
    // A game line sits right after the run that ends the game, so its turn equals the turns so
    // far.
    if (turn != replay.getTurns()) {
        return "game over at turn " + std::to_string(turn) + ", but the runs before it end at turn " +
               std::to_string(replay.getTurns());
    }
    const std::vector<GameOver>& games = replay.getGamesOver();
    // Each game needs at least one turn, so two game lines at the same turn are refused.
    if (!games.empty() && games.back().turn == turn) {
        return "a second game over at turn " + std::to_string(turn) + " with no turn played between";
    }
    replay.addGameOver(nobody ? -1 : static_cast<int>(winner));
    return {};
}

std::string ReplayReader::readHandOverLine(const std::vector<std::string>& words)
{
    if (formatVersion < Replay::handOverFormatVersion) {
        return "a hand-over line needs replay format version " + std::to_string(Replay::handOverFormatVersion) +
               ", this file is version " + std::to_string(formatVersion);
    }
    if (words.size() != 6 || words[2] != "seat" || words[4] != "level") {
        return "a hand-over line reads 'handover TURN seat ID level LEVEL'";
    }
    long long turn = 0;
    long long seat = 0;
    if (!readNumber(words[1], 1, Replay::maxTurns, turn)) {
        return "the hand-over's turn should be " + numberRange(1, Replay::maxTurns);
    }
    // As with game lines, the turn names the turns played so far, and a hand-over at that turn
    // must come before its game line.
    if (turn != replay.getTurns()) {
        return "hand-over after turn " + std::to_string(turn) + ", but the runs before it end at turn " +
               std::to_string(replay.getTurns());
    }
    const std::vector<GameOver>& games = replay.getGamesOver();
    if (!games.empty() && games.back().turn == turn) {
        return "the hand-over after turn " + std::to_string(turn) + " should come before that turn's game line";
    }
    // Only people's seats, numbered from 1 to humans, can be handed over, and each at most once.
    if (humans == 0 || !readNumber(words[3], 1, humans, seat)) {
        return humans == 0 ? std::string("a hand-over in a match without people")
                           : "the seat handed over should be a person's, " + numberRange(1, humans);
    }
    for (const HandOver& earlier : replay.getHandOvers()) {
        if (earlier.seat == seat) return "seat " + std::to_string(seat) + " is handed over a second time";
    }
    ComputerLevel known;
    if (!findComputerLevel(words[5], known)) {
        return "unknown computer level " + quotedText(words[5]) + " (this build knows " + computerLevelList() + ")";
    }
    replay.addHandOver(static_cast<int>(seat), words[5]);
    return {};
}

std::string ReplayReader::readBoardLine(const std::vector<std::string>& words)
{
    // Board lines exist only from boardLineFormatVersion on.
    if (!holdsBoardLines()) {
        return "a board line needs replay format version " + std::to_string(Replay::boardLineFormatVersion) +
               ", this file is version " + std::to_string(formatVersion);
    }
    long long turn = 0;
    if (words.size() != 3) return "a board line reads 'board TURN DIGEST'";
    if (!readNumber(words[1], 1, Replay::maxTurns, turn)) {
        return "the board line's turn should be " + numberRange(1, Replay::maxTurns);
    }
    if (turn != replay.getTurns()) {
        return "board line after turn " + std::to_string(turn) + ", but the runs before it end at turn " +
               std::to_string(replay.getTurns());
    }
    // They fall only on multiples of boardEvery, with at most one per turn and a digest that
    // isBoardDigest accepts.
    if (turn % Replay::boardEvery != 0) {
        return "board lines come after every " + std::to_string(Replay::boardEvery) + " turns, not after turn " +
               std::to_string(turn);
    }
    const std::vector<BoardCheck>& checks = replay.getBoardChecks();
    if (!checks.empty() && checks.back().turn == turn) return "a second board line after turn " + std::to_string(turn);
    const std::string error = digestProblem(words[2]);
    if (!error.empty()) return error;
    replay.addBoardCheck(words[2]);
    return {};
}

// A version 3 replay holds a board line after every Replay::boardEvery
// turns, right after the run that reaches it.
std::string ReplayReader::missingBoardLine() const
{
    const long long turns = replay.getTurns();
    // Nothing is due before the first turn or between multiples; at a multiple, the board line
    // must be the last one read.
    if (!holdsBoardLines() || turns == 0 || turns % Replay::boardEvery != 0) return {};
    const std::vector<BoardCheck>& checks = replay.getBoardChecks();
    if (!checks.empty() && checks.back().turn == turns) return {};
    return "the board line after turn " + std::to_string(turns) + " is missing";
}

bool ReplayReader::holdsBoardLines() const { return formatVersion >= Replay::boardLineFormatVersion; }

std::string ReplayReader::readCheckLine(const std::vector<std::string>& words)
{
    long long turns = 0;
    std::vector<int> scores;
    std::string error = parseCheckLine(words, turns, scores);
    if (!error.empty()) return error;
    // The counted turns must match the sum of the runs.
    if (turns != replay.getTurns()) {
        return "the check line counts " + std::to_string(turns) + " turns, but the runs add up to " +
               std::to_string(replay.getTurns());
    }
    // Scores are worked out again from the game lines with MatchScores, and the check line must
    // agree with them exactly.
    MatchScores fromGames(replay.getCombatants());
    for (const GameOver& game : replay.getGamesOver()) fromGames.scoreGame(game.survivor);
    if (scores != fromGames.get()) {
        return "the check line's scores " + joined(scores) + " do not follow from the games recorded (" +
               joined(fromGames.get()) + ")";
    }
    // The digest is the line's last word, after "board".
    const std::string& digest = words.back();
    error = digestProblem(digest);
    if (!error.empty()) return error;
    replay.setFinalScores(scores);
    replay.setFinalBoard(digest);
    // From here on readLine refuses any further line, and readText accepts the end of the text.
    checked = true;
    return {};
}

std::string ReplayReader::parseCheckLine(const std::vector<std::string>& words, long long& turns,
                                         std::vector<int>& scores) const
{
    const std::size_t combatants = static_cast<std::size_t>(replay.getCombatants());
    // The line holds six fixed words plus one score per seat: with 4 seats, "check turns N scores
    // a b c d board DIGEST" is 10 words, with "board" at index 8.
    if (words.size() != 6 + combatants || words[1] != "turns" || words[3] != "scores" ||
        words[4 + combatants] != "board") {
        return "the check line reads 'check turns N scores', " + std::to_string(combatants) +
               " scores, 'board' and the board's digest";
    }
    if (!readNumber(words[2], 0, Replay::maxTurns, turns)) {
        return "the check line's turns should be " + numberRange(0, Replay::maxTurns);
    }
    for (std::size_t k = 4; k < 4 + combatants; k++) {
        long long score = 0;
        if (!readNumber(words[k], 0, std::numeric_limits<int>::max(), score)) {
            return "a score should be " + numberRange(0, std::numeric_limits<int>::max());
        }
        // Scores are appended, so callers pass an empty vector.
        scores.push_back(static_cast<int>(score));
    }
    return {};
}

ReplayOutline ReplayReader::readOutline(const std::string& path)
{
    ReplayReader reader(path);
    // The first lines, each of at most maxLineBytes and its end; the check
    // line is the file's last.
    constexpr std::size_t endBytes = headLines * (Replay::maxLineBytes + 2);
    // endBytes allows headLines lines of maxLineBytes each, plus a carriage return and a newline
    // for each.
    const UserFileEnds ends = readUserFileEnds(path, Replay::maxBytes, endBytes, "a replay");
    ReplayOutline outline;
    // The tail is read only when the head passed, since the number of scores the check line must
    // hold comes from the seats the head's computers line set up.
    outline.error = ends.problem.empty() ? reader.readHead(ends.head) : ends.problem;
    if (outline.error.empty()) outline.error = reader.readLastLine(ends.tail, outline);
    if (!outline.error.empty()) {
        // Wrapped by refuse: an error in the head carries its line number, one in the last line
        // none, since readLastLine sets lineNumber to 0.
        outline.error = reader.refuse(outline.error).error;
        return outline;
    }
    // The seats come from the Replay the computers line built, while turns and scores were filled
    // in by parseCheckLine.
    outline.humans = reader.replay.getHumans();
    outline.computerLevels = reader.replay.getComputerLevels();
    return outline;
}

std::string ReplayReader::readHead(const std::string& head)
{
    std::size_t start = 0;
    // Reads exactly headLines complete lines; finding fewer is an error.
    while (lineNumber < headLines) {
        lineNumber++;
        const std::size_t end = head.find('\n', start);
        // With no newline before the head's end, a long remainder is an over-long line, an empty
        // head an empty file, and anything else a file that stops within its first lines.
        if (end == std::string::npos) {
            return head.size() - start > Replay::maxLineBytes
                       ? "line longer than " + std::to_string(Replay::maxLineBytes) + " characters"
                       : std::string(start == 0 && head.empty() ? "empty, not a replay" : "the replay stops here");
        }
        const std::string error = readLine(lineEndingAt(head, end));
        if (!error.empty()) return error;
        start = end + 1;
    }
    return {};
}

std::string ReplayReader::readLastLine(const std::string& tail, ReplayOutline& outline)
{
    // Messages about the last line cannot give its number without reading
    // the file through.
    lineNumber = 0;
    // The tail must end with a newline, and its last line, read on its own, is taken as the check
    // line.
    if (tail.empty() || tail.back() != '\n') return "the last line is cut short (no end of line)";
    std::vector<std::string> words;
    const std::string error = lineWords(lineEndingAt(tail, tail.size() - 1), words);
    if (!error.empty()) return "the last line: " + error;
    // Only its form, turn count, score ranges and digest are checked here, since the lines between
    // the head and the tail are not read.
    if (words[0] != "check") return "the replay stops before its check line";
    std::string problem = parseCheckLine(words, outline.turns, outline.scores);
    if (problem.empty()) problem = digestProblem(words.back());
    return problem.empty() ? std::string() : "the check line: " + problem;
}
