// ReplayReader.h -- reads a replay strictly: anything but a whole replay this
// build can play is refused, naming the line at fault, before a single turn
// is played. Memory stays small whatever it is handed.
#ifndef FUSEFIGHT_REPLAY_READER_H
#define FUSEFIGHT_REPLAY_READER_H

#include <istream>
#include <string>
#include <vector>

#include "Replay.h"

struct ReplayReading {
    Replay replay;
    // Empty when the replay was read. Otherwise one line, "NAME:LINE: what is
    // wrong", or "NAME: what is wrong" when it concerns the file as a whole.
    std::string error;
};

// What a list of replays shows of one: who sat at its seats, its length and
// its final scores, from its first lines and its check line.
struct ReplayOutline {
    int humans = 0;
    std::vector<std::string> computerLevels;
    long long turns = 0;
    std::vector<int> scores;
    // Empty when the outline was read; otherwise as ReplayReading's.
    std::string error;
};

class ReplayReader {
public:
    // name is how messages call what is read, usually its path.
    explicit ReplayReader(std::string name);

    // Reads no more than Replay::maxBytes + 1 bytes of in.
    ReplayReading read(std::istream& in);
    // A file too large is refused before any of it is read, and anything but
    // a file (a named pipe, a device) without being waited on.
    static ReplayReading readFile(const std::string& path);

    // The first lines read strictly, and the check line on its own, without
    // the runs between: only the file's two ends are read, so that a folder
    // of long replays is listed at once. A replay damaged in its middle
    // passes here and is refused when played.
    static ReplayOutline readOutline(const std::string& path);

private:
    // The format, seed, humans and computers lines.
    static constexpr long long headLines = 4;

    ReplayReading refuse(const std::string& what) const;
    ReplayReading readWhole(const std::string& text);
    std::string readText(const std::string& text);
    std::string readLine(const std::string& line);
    std::string readFormatLine(const std::vector<std::string>& words);
    std::string readSeedLine(const std::vector<std::string>& words);
    std::string readHumansLine(const std::vector<std::string>& words);
    std::string readComputersLine(const std::vector<std::string>& words);
    std::string readLengthLine(const std::vector<std::string>& words);
    std::string readRunLine(const std::vector<std::string>& words);
    std::string readGameLine(const std::vector<std::string>& words);
    std::string readHandOverLine(const std::vector<std::string>& words);
    std::string readBoardLine(const std::vector<std::string>& words);
    std::string missingBoardLine() const;
    bool holdsBoardLines() const;
    std::string readCheckLine(const std::vector<std::string>& words);
    std::string parseCheckLine(const std::vector<std::string>& words, long long& turns,
                               std::vector<int>& scores) const;
    std::string readHead(const std::string& head);
    std::string readLastLine(const std::string& tail, ReplayOutline& outline);

    std::string name;
    long long lineNumber = 0;
    int formatVersion = 0;
    unsigned int seed = 0;
    int humans = 0;
    Replay replay;
    bool checked = false;
};

#endif
